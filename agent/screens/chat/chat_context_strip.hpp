#pragma once

// The strip over the composer that says what a message answers or edits: a bar, a title and
// a line of one line each, and a cancel button.
//
//   MVChatContextStrip{.context = {.title = "Replying to Mira", .line = quoted,
//                                  .cancel = "Cancel reply"},
//                      .onCancel = [&] { clearReply(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

// What the strip shows; also held by the desktop composer and the thread reply bar.
struct MVChatComposerContext {
  std::string title;   // who is answered, or what is edited
  std::string line;    // the start of the quoted message
  std::string cancel;  // the cancel button's spoken name
  friend bool operator==(const MVChatComposerContext&, const MVChatComposerContext&) = default;
};

struct MVChatContextStrip {
  MVChatComposerContext context;
  std::function<void()> onCancel;  // after the strip's haptic

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
