#pragma once

// The bottom bar of an open thread: the reader's alias mark, a field that grows from one to
// five lines and then scrolls, and the round send button; above them, while given, a wait
// notice (re-read as it changes) and the strip naming what the reply answers. The bar never
// clears the text, sets `sending` or drops the strip or the wait: its caller does, on the
// actions. It wears the page's foot (MVThreadFoot).
//
//   MVThreadReplyBar{.text = draft, .alias = "Quiet Cedar", .placeholder = "Write a reply",
//                    .sendLabel = "Send", .sending = false, .focused = replying,
//                    .onSend = send}
//
// `contextStrip` is the caller's strip for the reply's context (the chat room's context strip,
// made with its cancel action); the bar shows and animates it.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadReplyBar {
  ui::Binding<std::string> text;
  std::string alias;
  std::string placeholder;
  std::string sendLabel;
  bool sending = false;
  std::optional<ui::View> contextStrip{};
  std::optional<std::string> wait{};  // an empty notice still holds the reply back
  std::optional<ui::Binding<bool>> focused{};
  std::function<void()> onSend{};

  // Whether a reply can go: something besides white space and line breaks, no send under way
  // and nothing to wait for.
  static bool canSend(std::string_view text, bool sending, const std::optional<std::string>& wait);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
