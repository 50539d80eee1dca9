/*
 * Alternates step marks and links in one row of fixed height, choosing each mark by its position
 * against the current and done steps.
 */
#include "agent/screens/learn/part_dots.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/learn/internal/strokes.hpp"
#include "agent/screens/learn/trail_link.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kDotsHeight = 16;
constexpr double kDotSide = 10;
constexpr double kDotRingSide = 12;
constexpr double kDotRingWidth = 3;
constexpr double kDotsLinkWidth = 2;
constexpr double kDotsLinkShortest = 4;
constexpr double kDotsLinkLongest = 22;

ui::View stepMark(const MVPartDots& dots, int i) {
  const ui::Shape shape = dots.checkLast && i == dots.steps - 1 ? MVDiamond() : ui::Circle();
  // Current is tested before done, so a step that is both shows the ring. The stroke adds 1.5 on
  // each side of the 12-point shape, and the resulting 15-point circle fits the 16-point slot.
  if (dots.current && *dots.current == i)
    return ui::stroke(shape, MVColor::brand, internal::strokeOf(kDotRingWidth))
        .frame(kDotRingSide, kDotRingSide)
        .frame(kDotsHeight, kDotsHeight)
        .accessibilityIdentifier("dot-ring");
  const bool done = i < dots.done;
  return ui::fill(shape, done ? MVColor::brand : MVColor::line)
      .frame(kDotSide, kDotSide)
      .accessibilityIdentifier(done ? "dot-done" : "dot-ahead");
}

}  // namespace

ui::View MVPartDots::body(ui::Context&) const {
  std::vector<ui::View> marks;
  for (int i = 0; i < steps; ++i) {
    // Marks take even ids and links odd ones, so none clash: step 1 is 2 and the link after it is
    // 3.
    marks.push_back(stepMark(*this, i).accessibilityHidden().id(2 * i));
    if (i + 1 == steps) break;
    // A link follows the step before it: with done = 2, links 0 and 1 are solid and the line
    // reaches step 2.
    marks.push_back(ui::View(MVTrailLink{.solid = i < done, .width = kDotsLinkWidth})
                        .frame({.minWidth = kDotsLinkShortest, .maxWidth = kDotsLinkLongest})
                        .id(2 * i + 1));
  }
  return ui::HStack({.spacing = 0}, std::move(marks))
      .frame(std::nullopt, kDotsHeight)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneLearn
