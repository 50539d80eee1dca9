/*
 * Draws one slice of a card behind a row by stacking filled shapes: the lip, the border colour,
 * then the face, inset to leave the border showing. The two flags choose which corners round and
 * which edges are inset; a lone row with both set becomes a whole card.
 */
#include "agent/screens/challenge_page/board_segment.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kSegmentOuter = 24;
// 24 less the 2-point edge, so the border stays even round the corners.
constexpr double kSegmentInner = 22;
constexpr double kSegmentEdge = 2;
constexpr double kSegmentLip = 4;

ui::Shape segmentShape(MVBoardSegment s, double radius) {
  const double top = s.first ? radius : 0;
  const double bottom = s.last ? radius : 0;
  return ui::UnevenRoundedRectangle(
      {.topLeading = top, .bottomLeading = bottom, .bottomTrailing = bottom, .topTrailing = top});
}

}  // namespace

ui::View mvBoardSegment(ui::View row, MVBoardSegment s) {
  std::vector<ui::View> layers;
  if (s.last)
    layers.push_back(
        ui::fill(segmentShape(s, kSegmentOuter), MVColor::line).offset(0, kSegmentLip));
  layers.push_back(ui::fill(segmentShape(s, kSegmentOuter), MVColor::line));
  layers.push_back(ui::fill(segmentShape(s, kSegmentInner), MVColor::surface)
                       .padding(ui::EdgeInsets{.top = s.first ? kSegmentEdge : 0,
                                               .leading = kSegmentEdge,
                                               .bottom = s.last ? kSegmentEdge : 0,
                                               .trailing = kSegmentEdge}));
  // The offset lip takes no layout room, so the last slice pads its bottom by 4 points for it.
  return row
      .padding(ui::EdgeInsets{
          .top = s.first ? 4.0 : 0.0, .leading = 16, .bottom = s.last ? 4.0 : 0.0, .trailing = 16})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::ZStack(std::move(layers)))
      .padding(ui::Edges::only(ui::Edge::bottom), s.last ? kSegmentLip : 0);
}

}  // namespace MarvaneChallengePage
