#pragma once

// A list in a scroll view, for tools/ui-look: rows of settings in a vertical scroll view
// that always shows its indicator, and the wheel turned part of the way down it.

#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui::samples {

View scrollingList();
// Turns the wheel over the list: 160 points of its 560.
void scrollPartWay(ViewHost& host);

}  // namespace ui::samples
