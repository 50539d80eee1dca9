#pragma once

// The desktop chat's composer: one rounded field that holds the growing text area and the
// round send button, the strip of the message answered or edited above it, and the count of
// characters below it once the text is too long. Return sends a text that is ready, Escape
// cancels the strip, and files or images dragged over it are reported when dropped.
//
//   MVWideComposer{.text = draft, .placeholder = "Message", .sendLabel = "Send",
//                  .context = replying, .focusRequest = asks, .onFocus = [](bool) {},
//                  .onCancelContext = cancelReply, .onSend = send, .onDrop = attach}
//
// The caller owns the text and decides what sending, cancelling and dropping do. Runs of
// three or more line breaks fold to two in whatever the composer writes. A caller that clears the
// text while an input method composes keeps its clear: the composition lands in the cleared
// text when committed.

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/chat/chat_context_strip.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideComposer {
  ui::Binding<std::string> text;
  std::string placeholder{};
  std::string sendLabel{};  // the send button's spoken name and tooltip
  std::optional<MarvaneChat::MVChatComposerContext> context{};
  int focusRequest = 0;  // each new value moves the focus into the field once
  std::function<void(bool)> onFocus{};
  std::function<void()> onCancelContext{};
  std::function<void()> onSend{};
  // Present when the caller takes dropped files and images; told only that something was
  // dropped.
  std::function<void()> onDrop{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
