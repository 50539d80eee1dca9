#pragma once

// The input router's way into scroll views (scrolling.cpp), which it knows only as nodes.

#include "agent/ui/geometry.hpp"

namespace ui {
class Node;
}

namespace ui::internal {

// Moves the innermost scroll view around `hit` that can move along the main axis of
// (`dx`, `dy`) by that many points, at `now` on the motion clock; whether one could.
bool scrollWheel(const Node& hit, double dx, double dy, double now);

}  // namespace ui::internal
