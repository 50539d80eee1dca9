#pragma once

// The writing area at the foot of a chat: a field that grows from one line to four and then
// scrolls, on the chat's frosted pane; the context strip over it when a message is answered or
// edited; and the send disc beside it while there is something to send or a send runs. Past
// 1000 characters a counter and a red border show and the disc goes. Runs of blank lines fold
// to one as the person types. Return breaks the line; only the disc sends.
//
//   MVChatComposer{.text = draft, .placeholder = "Message", .sendLabel = "Send",
//                  .context = replying, .sending = posting, .focused = writing,
//                  .onCancelContext = [&] { replying.reset(); }, .onSend = [&] { post(); }}
//
// It keeps nothing of its own: the text, the selection and the focus are the caller's, and
// so is what sending means.

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/chat/chat_context_strip.hpp"
#include "agent/ui/text_edit_buffer.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatComposer {
  using Context = MVChatComposerContext;

  ui::Binding<std::string> text;
  std::optional<ui::Binding<ui::CharacterRange>> selection{};
  std::string placeholder;  // the field's prompt and name
  std::string sendLabel;    // the disc's spoken name
  std::optional<Context> context{};
  bool sending = false;
  ui::Binding<bool> focused;
  double foot = 0;  // empty space kept under the composer
  std::function<void()> onCancelContext;
  std::function<void()> onSend;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
