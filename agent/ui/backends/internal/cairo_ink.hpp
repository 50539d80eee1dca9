#pragma once

// Where the Cairo renderer's items may put ink, in canvas points, generously: what it skips
// as off the canvas and what a changed item may have changed on it (cairo_damage.hpp) are
// both read from here, so the two never disagree.

#include "agent/ui/display_list.hpp"
#include "agent/ui/projective_transform.hpp"

namespace ui::backends::internal {

// The rectangle around `r` once mapped by `t`.
Rect mappedBounds(const Transform& t, const Rect& r);

bool intersects(const Rect& a, const Rect& b);

// Where an item may put ink: text and symbols reach past their boxes by their glyphs'
// overhangs. Groups' ends and beginnings have none of their own.
Rect inkBounds(const DisplayItem& item);

// Items whose bounds are not finite numbers (an unlimited frame, a view scaled by an
// infinity) cannot be drawn, and are left out before their bounds reach pixel arithmetic.
bool finite(const Rect& r);

// Where a rectangle of points lands under a projective map: the box of its corners' images,
// or a box past any canvas when a corner goes behind the eye.
Rect projectedBounds(const ProjectiveTransform& map, const Rect& r);

// How far past its items' ink a group's own pixels reach: its shadow (blur and offset) and its
// blur; 0 for a shadow or blur of no finite size.
double groupSpread(const BeginGroup& group);

}  // namespace ui::backends::internal
