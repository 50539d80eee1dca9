/*
 * Draws placeholder shapes in the skeleton colour for wide layouts and runs one shimmer over the
 * whole row.
 */
#include "agent/screens/challenge_page/wide_leader_skeleton.hpp"

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideLeaderSkeleton::body(ui::Context&) const {
  const ui::Color& ground = skeletonFill(MVLayout::wide);
  // The circle of 26 and the gap of 12 repeat those of MVWideLeaderRow, so the face appears where
  // the circle was; change them together.
  return mvWideShimmer(
             ui::HStack(
                 {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                 {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                             {ui::fill(ui::RoundedRectangle(4), ground).frame(110, 12),
                              ui::fill(ui::RoundedRectangle(4), ground).frame(60, 10)})
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  ui::fill(ui::Circle(), ground).frame(26, 26)})
                 .padding(ui::Edges::vertical(), 12))
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
