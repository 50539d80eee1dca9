#pragma once

// Makes a row deletable by a sideways drag: the row slides and uncovers a red panel with a
// trash glyph; past 45 % of the row's width the glyph grows and a selection tick says that
// letting go deletes. Letting go there flies the row out in the drag's direction and then
// reports the delete; letting go earlier springs it back. The owner removes the row (and may
// offer undo); a row still there 1.2 s after a delete springs back by itself. An accessibility
// action of the caller's name deletes without a drag.
//
//   mvSwipeToDelete(MVInboxRow{...}, words.delete, [&] { remove(id); })
//
// The delete is reported once per commit: drags and the action are ignored from the commit
// until the row springs back or goes. The drag and the panel run left to right in every
// language; the row inside keeps the caller's direction.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVSwipeToDelete {
  // The share of the row's width a drag must reach to delete.
  static constexpr double threshold = 0.45;

  ui::View content;
  std::string label;  // the accessibility action's name
  std::function<void()> onDelete;
  // A fixed offset drawn in place of the live drag, for still pictures; 0 follows the drag.
  double shown = 0;

  // Whether a drag of `travel` points deletes a row `width` wide (never while unmeasured).
  static bool reaches(double travel, double width);

  ui::View body(ui::Context& ctx) const;
};

ui::View mvSwipeToDelete(ui::View row, std::string label, std::function<void()> onDelete);

}  // namespace MarvaneInbox
