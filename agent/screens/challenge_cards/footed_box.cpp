#include "agent/screens/challenge_cards/footed_box.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChallengeCards {

namespace {

// A measure that is no number, or below none, counts as none.
double footedMeasure(double v) { return std::isfinite(v) ? std::max(0.0, v) : 0; }

}  // namespace

// The foot is the box less the box raised by `depth`: the box in the foot's colour with the
// raised box over it in the face's, both inside the box's outline.
ui::View MVFootedBox::body(ui::Context&) const {
  const ui::Shape box = ui::RoundedRectangle(footedMeasure(radius));
  return ui::ZStack({ui::fill(box, foot), ui::fill(box, face).offset(0, -footedMeasure(depth))})
      .clipShape(box);
}

}  // namespace MarvaneChallengeCards
