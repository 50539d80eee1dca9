/*
 * Lays out a stage and a foot in a column measured against the space it is given. The spacers take
 * up spare height, so a short column still reaches the bottom edge, while a tall one grows past it
 * and scrolls.
 */
#include "agent/screens/challenge_page/wide_stage_moment.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideStageMoment::body(ui::Context& ctx) const {
  const bool still = ctx.environment().get<mvDrawsStill>();
  // Copies are captured so the layout closure does not depend on this struct staying alive.
  const ui::View stageView = stage;
  const ui::View footView = foot;
  return ui::GeometryReader([still, stageView, footView](const ui::GeometryProxy& g) {
    ui::View column =
        ui::VStack(
            {.spacing = 0},
            {ui::Spacer(24), stageView, ui::Spacer(MVWideStageMetrics::footGap),
             footView.padding(ui::Edges::only(ui::Edge::bottom), MVWideStageMetrics::footRoom)})
            .padding(ui::Edges::horizontal(), 24)
            .frame({.maxWidth = ui::infinity,
                    .minHeight = g.size.height,
                    .idealHeight = g.size.height});
    if (still) return column;
    return ui::ScrollView(column).modifier(
        ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  });
}

}  // namespace MarvaneChallengePage
