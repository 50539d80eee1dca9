#pragma once

// Hands a prepared e-mail to the user's mail application. It has no window of its own: an
// invisible 1 × 1 view that, each time it comes on screen, builds a "mailto" address from
// the recipient, subject and body, gives it to the desktop's mail handler, and reports back.
//
//   MVMailComposer{.to = "help@example.com", .subject = "Feedback", .text = body,
//                  .onFinish = [=](bool sent) { close(); }}    // sent is always false
//   MVMailComposer::canSend(handler)                           // a mail application is set
//
// Every part of the address is percent-encoded except the unreserved characters and "@",
// so no recipient, subject or body can add recipients or fields of its own.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The desktop's handler of "mailto" addresses.
class MVMailHandler {
 public:
  virtual ~MVMailHandler() = default;
  // Whether an application is registered for "mailto" addresses.
  virtual bool available() = 0;
  // Gives `url` to that application; whether it was started.
  virtual bool open(const std::string& url) = 0;
};

// The handler GIO names as the default for the "mailto" scheme, started through its desktop
// entry (its command line split into arguments, no shell in between).
std::unique_ptr<MVMailHandler> makeGioMailHandler();

// The handler the views below reach; none unless the program's root writes one.
struct mvMailHandler {
  using Value = MVMailHandler*;
  static Value defaultValue() { return nullptr; }
};

struct MVMailComposer {
  std::string to;
  std::string subject;
  std::string text;
  // Called once per hand-over with whether the mail is known to have been sent, which a
  // hand-over never learns: always false, whatever the mail application then does.
  std::function<void(bool)> onFinish{};

  // "mailto:" with the recipient as its path and the subject and body as the query, both
  // always present.
  std::optional<std::string> mailURL() const;
  static bool canSend(MVMailHandler* handler);

  ui::View body(ui::Context& ctx) const;
};

// `text` as UTF-8 bytes, percent-encoded outside A-Z, a-z, 0-9, "-", ".", "_", "~" and "@".
std::string mailEncoded(std::string_view text);

}  // namespace MarvaneDesign
