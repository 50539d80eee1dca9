#pragma once

// A bar attached under a scroll view, over its bottom edge: the content scrolls on under the
// bar, and at its end stops above it.
//
//   ScrollView(rows).modifier(ui::safeAreaInsetBottom(composerBar))
//
// The bar is offered the scroll view's width and takes its own height; the scroll view keeps
// its whole frame and gains that height of room past its content's end.

#include "agent/ui/view.hpp"

namespace ui {

ViewModifier safeAreaInsetBottom(View bar);

}  // namespace ui
