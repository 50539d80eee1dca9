#pragma once

// Where the window hosts put what stands beside other windows: context menus at the pointer,
// popovers and tooltips by the view they belong to, panels beside another application's
// window. Every rectangle is in desktop points; `visible` is the usable part of the screen
// (without the desktop's bars), and each result stays inside it when it fits at all.
//
//   Rect menu = ui::placeMenu(pointer, menuSize, screen.visibleFrame);
//   Rect guide = ui::placeBeside(browserFrame, {320, 480}, screen.visibleFrame);

#include "agent/ui/geometry.hpp"

namespace ui {

// A menu opens down and to the right of `at`, with its top-left corner there; where that
// would leave the visible area it opens to the left of or above the pointer instead.
Rect placeMenu(Point at, Size size, const Rect& visible);

// Below `anchor`, centred on it and `gap` points away; above it when there is no room
// below. Moved sideways to stay inside. Popovers and tooltips.
Rect placeBelow(const Rect& anchor, Size size, const Rect& visible, double gap = 6);

// Beside `target` (another window's frame), top edges level: on its right `gap` points
// away, on its left when the right has no room, and over its right edge when neither
// side has room. Moved down or up to stay inside.
Rect placeBeside(const Rect& target, Size size, const Rect& visible, double gap = 12);

}  // namespace ui
