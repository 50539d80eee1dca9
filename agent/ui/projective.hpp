#pragma once

// Turns in depth: a view rotated about an axis in space and seen in perspective, drawn as a
// group whose pixels a projective map carries to the screen.
//
//   face.modifier(ui::rotation3DEffect(turn, {0, 1, 0}))            // about the vertical axis
//   badge.modifier(ui::rotation3DEffect(tilt, {1, 0, 0}, ui::UnitPoint::bottom(), 0, 0.5))
//
// Space is the screen's: x to the trailing side, y down, z towards the one looking. A turn
// by a positive angle follows the right-hand rule about the axis. The view lies in the plane
// z = 0; it is turned about the axis through its anchor at depth `anchorZ`, then seen from
// max(width, height) / perspective in front of it (perspective 0: no foreshortening). The
// frame and hit testing stay as laid out; only the drawing turns.

#include "agent/ui/geometry.hpp"
#include "agent/ui/projective_transform.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// The map of the plane a turn of `radians` about `axis` through `anchor` (a point of the
// plane, at depth anchorZ) gives in a perspective of `perspective` for a view of `size`:
// identity for a zero axis or numbers that cannot be drawn.
ProjectiveTransform rotation3D(double radians, Axis3 axis, Point anchor, double anchorZ,
                               double perspective, Size size);

ViewModifier rotation3DEffect(double radians, Axis3 axis, UnitPoint anchor = UnitPoint::center(),
                              double anchorZ = 0, double perspective = 1);

}  // namespace ui
