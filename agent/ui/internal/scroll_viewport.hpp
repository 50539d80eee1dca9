#pragma once

// What lazy containers ask of the scroll views around them (scrolling.cpp).

#include <optional>

#include "agent/ui/geometry.hpp"

namespace ui {
class Node;
}

namespace ui::internal {

// The part of the root that the scroll views around `n` let through (their frames,
// intersected), in root points; none when no scroll view encloses `n`. Valid while `n`
// is being placed: its scroll views have their frames by then.
std::optional<Rect> scrollViewport(const Node& n);

}  // namespace ui::internal
