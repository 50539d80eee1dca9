#pragma once

// Where a frame's display list draws otherwise than the list drawn before it: what a window
// draws again over its last frame, keeping the rest of its pixels (cairo_frames.hpp).
//
//   const std::vector<Rect> areas = changedAreas(before, after, size);
//   if (!areas.empty()) renderer.renderAreas(image, after, options, areas);

#include <vector>

#include "agent/ui/display_list.hpp"

namespace ui::backends {

// The areas (points, within a canvas of `canvas`) where `after` may draw differently from
// `before`: the ink of each item that changed, came or went, cut by the clips of the groups
// around it and spread by their shadows and blurs (a group that changed counts with all it
// holds). Empty when the two draw alike; the whole canvas when a change cannot be bounded (a
// group that keeps only where it has ink changes all below it) or reaches most of it. At most
// kMostChangedAreas, none overlapping another.
inline constexpr std::size_t kMostChangedAreas = 8;
std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after, Size canvas);

}  // namespace ui::backends
