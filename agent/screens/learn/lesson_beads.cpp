/*
 * Draws one dot per lesson kind and sets the dots in a row whose gap grows with their size.
 */
#include "agent/screens/learn/lesson_beads.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/learn/lesson_beads_row.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

// The floor holds below side 9: side 8 would give 1.6 and gets 1.8, while side 10 gives 2.
double MVLessonBead::ringWidth(double side) { return std::max(1.8, side * 0.2); }

ui::View MVLessonBead::body(ui::Context&) const {
  // The ring is stroked inside the circle's edge, so it has the same outer diameter as a filled
  // dot.
  ui::View dot = kind == Kind::read
                     ? ui::fill(ui::Circle(), MVColor::brand)
                     : ui::strokeBorder(ui::Circle(),
                                        kind == Kind::started ? MVColor::brand : MVColor::textFaint,
                                        ringWidth(side));
  return dot.frame(side, side).accessibilityIdentifier("bead").accessibilityHidden();
}

ui::View MVLessonBeads::body(ui::Context&) const {
  std::vector<ui::View> dots;
  dots.reserve(beads.size());
  // Kinds repeat within a row, so the position serves as the id.
  for (std::size_t i = 0; i < beads.size(); ++i)
    dots.push_back(ui::View(MVLessonBead{.kind = beads[i], .side = side}).id(i));
  return ui::HStack({.spacing = side * 0.6}, std::move(dots))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneLearn
