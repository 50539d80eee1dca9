#pragma once

// The outline of a stroke: the area a stroke of a path covers, as a path of its own, so
// that it can be filled (it then looks as the stroke does), stroked again (a thin line
// around both edges of a ring) or hit-tested (only the ring takes the pointer).
//
//   ui::Shape ring = ui::StrokedShape(ui::Circle(), {.lineWidth = 12});
//   ui::stroke(ring, ui::Color::black(), {.lineWidth = 1});  // two circles, 12 apart
//   ring.path(box).contains(box.center());                    // false: the hole
//
// The outline is polygons filled by the non-zero rule, all wound one way, that together
// cover what the stroke would: a piece along each segment, the joins (miter up to its
// limit, else bevel; round) and the caps (butt, square, round) of the style, the dashes
// cut first. Curves are followed within `tolerance` points.

#include "agent/ui/path.hpp"

namespace ui {

Path strokeOutline(const Path& path, const StrokeStyle& style, double tolerance = 0.1);

// A shape whose outline is the stroke of `shape` in `style`.
Shape StrokedShape(Shape shape, StrokeStyle style);

}  // namespace ui
