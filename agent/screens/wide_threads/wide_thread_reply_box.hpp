#pragma once

// The desktop forum's reply box: the reader's mark, a field that grows from one line to eight
// and then scrolls, the Ctrl+Enter keycap and the send button; above the field, a note that
// holds sending back and the reply being answered (with its cancel button). Return breaks a
// line; Ctrl+Enter and the button send, and only while the send rule holds (some words besides
// white space, no send under way, no wait note). A guest sees the prompt and a sign-in button,
// and a click anywhere on the box signs in. The box clears nothing itself: the caller empties
// the text, sets `sending` and drops the context.
//
//   MVWideThreadReplyBox{.text = draft.binding(), .alias = "Quiet Cedar",
//                        .placeholder = "Write a reply", .sendLabel = "Reply",
//                        .focused = editing.binding(), .onSend = send}

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/wide_threads/wide_thread_primary_face.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadReplyBox {
  // The reply being answered.
  struct Context {
    std::string alias;
    std::string line;
    std::string cancel;
    friend bool operator==(const Context&, const Context&) = default;
  };
  // A reader who must sign in before replying.
  struct Guest {
    std::string signIn;
    std::function<void()> action{};
  };

  ui::Binding<std::string> text = ui::Binding<std::string>::constant("");
  std::string alias;
  std::string placeholder;  // the prompt; also the field's and the guest overlay's name
  std::string sendLabel;
  bool sending = false;
  std::optional<Context> context{};
  std::optional<std::string> wait{};
  std::optional<Guest> guest{};
  ui::Binding<bool> focused = ui::Binding<bool>::constant(false);
  std::function<void()> onCancelContext{};
  std::function<void()> onSend{};

  // The send rule: words besides white space, no send under way, no wait note.
  bool canSend() const;
  // The send button's face: busy while sending, else on when the box can send, else off.
  MVWideThreadPrimaryFace::State sendState() const;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
