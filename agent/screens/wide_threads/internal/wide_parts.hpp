#pragma once

// What several of the desktop forum's components share: the dot between facts, and the button
// style that draws its label as it is.

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads::internal {

inline constexpr const char* kWideDot = "\xC2\xB7";

// `view` taking clicks across all of `shape`, also where it draws nothing. A content shape
// alone is not enough over a background: the empty parts inside it (padding, a frame's margin)
// let the pointer through to what lies behind, so a clear fill of the shape goes under it.
inline ui::View clickableAcross(ui::View view, const ui::Shape& shape) {
  return view.background(ui::fill(shape, ui::Color::clear())).contentShape(shape);
}

// The label alone: no wash, no dimming, no tick; the label draws every look itself.
inline ui::ButtonStyle plainButtonStyle() {
  return [](const ui::ButtonConfiguration& configuration) { return configuration.label; };
}

}  // namespace MarvaneWideThreads::internal
