/*
 * Turns step counts into a row of equally stretching capsules: body asks segment for the state of
 * each index and segmentFill for its colour.
 */
#include "agent/screens/learn/lesson_bar.hpp"

#include <algorithm>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/learn_colors.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kLessonBarGap = 4;
constexpr double kLessonBarHeight = 8;

ui::Color segmentFill(MVLessonBar::Segment segment) {
  switch (segment) {
    case MVLessonBar::Segment::done:
      return MVColor::brand;
    case MVLessonBar::Segment::current:
      return MVLearnColor::barCurrent;
    case MVLessonBar::Segment::rest:
      break;
  }
  return MVLearnColor::barRest;
}

}  // namespace

// Indexes count from 0: with done = 2 and current = 2, segments 0 and 1 are done, 2 is current and
// 3 onwards rest.
MVLessonBar::Segment MVLessonBar::segment(int index) const {
  if (index < done) return Segment::done;
  if (current && *current == index) return Segment::current;
  return Segment::rest;
}

ui::View MVLessonBar::body(ui::Context&) const {
  std::vector<ui::View> segments;
  const int shown = std::max(steps, 1);
  // The index as id keeps a capsule the same view across redraws, so its colour can spring to the
  // new one instead of the capsule being replaced.
  for (int i = 0; i < shown; ++i)
    segments.push_back(ui::fill(ui::Capsule(), segmentFill(segment(i)))
                           .frame({.maxWidth = ui::infinity})
                           .frame(std::nullopt, kLessonBarHeight)
                           .accessibilityIdentifier("lesson-bar-segment")
                           .id(i));
  // Either value can change without the other, so each one drives the spring.
  return ui::HStack({.spacing = kLessonBarGap}, std::move(segments))
      .animation(MVMotion::quickSpring, done)
      .animation(MVMotion::quickSpring, current)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneLearn
