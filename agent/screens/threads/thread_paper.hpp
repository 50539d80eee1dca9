#pragma once

// The sheet the thread composer's fields lie on: it scrolls when the words outgrow it, always
// fills at least the height it shows, and reports a tap on its empty parts (above all the room
// below the words) so the screen can put the caret back. Taps on a field stay in the field.
// Under `mvThreadPaperStill` it is drawn still: no scrolling and no tap target.
//
//   MVThreadPaper{.onTapBelow = focusWords,
//                 .content = ui::VStack({.spacing = 8}, {titleField, wordsField})}

#include <functional>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPaper {
  std::function<void()> onTapBelow;
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
