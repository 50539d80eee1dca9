#pragma once

// The desktop composer's text area: a multi-line editor that grows from one line to six and
// then scrolls, with its prompt while empty. Return goes to `onReturn`, Shift-Return and
// Alt-Return break the line, Escape goes to `onEscape` when there is one. Each new value of
// `focusRequest` moves the keyboard focus into it once.
//
//   MVWideTextField{.text = draft, .placeholder = "Message", .focusRequest = asks,
//                   .onFocus = [](bool in) {}, .onReturn = send}
//
// Drawn still (mvDrawsStill), it is a plain text of the same face and no editor.

#include <functional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideTextField {
  ui::Binding<std::string> text;
  std::string placeholder{};  // the prompt, also the editor's spoken name
  int focusRequest = 0;
  std::function<void(bool)> onFocus{};
  std::function<void()> onReturn{};
  std::function<void()> onEscape{};  // none: Escape goes on to the views around

  static constexpr int maxLines = 6;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
