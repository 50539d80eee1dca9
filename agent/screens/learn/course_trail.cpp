/*
 * Builds a strip in which stones and links alternate, so n stones get n - 1 links.
 * MVPathRoad::solidFor decides from the states which links are solid, as it does for the winding
 * path, and trailStone adds the halo and the label. body then makes room above for the label and
 * has the strip read as one element.
 */
#include "agent/screens/learn/course_trail.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/learn/path_road.hpp"
#include "agent/screens/learn/trail_link.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kTrailLabelLift = 26;
constexpr double kTrailLinkWidth = 4;
constexpr double kTrailLinkShortest = 10;
constexpr double kTrailLinkLongest = 72;
constexpr double kTrailLinkGap = 4;

ui::View trailStone(const MVCourseTrail& trail, std::size_t i) {
  const MVLessonStone::State state = trail.stones[i];
  // The highlight counts from 0 while the number shown counts from 1, so a highlight of 1 marks
  // the stone numbered 2. A negative or too large highlight marks none.
  ui::View stone = MVLessonStone{.state = state,
                                 .number = static_cast<long long>(i) + 1,
                                 .side = MVCourseTrail::side,
                                 .highlighted = trail.highlight && *trail.highlight >= 0 &&
                                                static_cast<std::size_t>(*trail.highlight) == i};
  // An overlay takes no space in the layout, so the label can be wider than its stone without
  // pushing the links apart.
  if (state == MVLessonStone::State::next && trail.nextLabel)
    stone = stone.overlay(mvTextStyle(ui::Text(*trail.nextLabel), MVTextStyle::overline)
                              .foregroundStyle(MVColor::ink)
                              .fixedSize()
                              .offset(0, -kTrailLabelLift),
                          ui::Alignment::top());
  return stone;
}

}  // namespace

ui::View MVCourseTrail::body(ui::Context&) const {
  const std::vector<bool> solid = MVPathRoad::solidFor(stones);
  std::vector<ui::View> marks;
  for (std::size_t i = 0; i < stones.size(); ++i) {
    // Stones take the even ids and links the odd ones, so they never clash: three stones give 0 to
    // 4.
    marks.push_back(trailStone(*this, i).id(2 * i));
    if (i + 1 == stones.size()) break;
    marks.push_back(
        ui::View(MVTrailLink{.solid = solid[i], .width = kTrailLinkWidth})
            .frame({.minWidth = kTrailLinkShortest, .maxWidth = kTrailLinkLongest})
            .padding(ui::Edges::horizontal(), kTrailLinkGap)
            .accessibilityIdentifier(solid[i] ? "trail-link-solid" : "trail-link-dotted")
            .id(2 * i + 1));
  }
  // The padding equals the label's lift, since the overlay reserves no height itself. Without a
  // next stone no label is drawn, and no room is kept.
  const bool floats = nextLabel && std::find(stones.begin(), stones.end(),
                                             MVLessonStone::State::next) != stones.end();
  return ui::HStack({.spacing = 0}, std::move(marks))
      .padding(ui::Edges::only(ui::Edge::top), floats ? kTrailLabelLift : 0)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneLearn
