#pragma once

// What stands for the inbox list while its messages load: an optional heading bar and a card
// of placeholder rows shaped like MVInboxRow, each breathing on its own; read as one element
// with the caller's loading word.
//
//   MVInboxSkeleton{.heading = true, .rows = 4, .label = InboxWords::loading(table)}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVInboxSkeleton {
  bool heading = false;
  int rows = 1;       // fewer than one draws one
  std::string label;  // what assistive technologies read

  // The share of the text column the first bar of row `index` takes: 0.72, 0.5, 0.64, 0.46
  // in turn (a negative index counts on from the end of the turn).
  static double firstBarShare(int index);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
