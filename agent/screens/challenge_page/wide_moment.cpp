/*
 * Measures the window, passes its width to MVWideMomentLayout as the room, and wraps the result in
 * a scroll view unless the environment asks for still drawing.
 */
#include "agent/screens/challenge_page/wide_moment.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/challenge_page/wide_metrics.hpp"
#include "agent/screens/challenge_page/wide_moment_layout.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideMoment::body(ui::Context& ctx) const {
  const bool still = ctx.environment().get<mvDrawsStill>();
  // A copy, because the geometry closure may run after this view is gone.
  const MVWideMoment moment = *this;
  return ui::GeometryReader([still, moment](const ui::GeometryProxy& g) {
    // The minimum height includes the vertical insets: in a window 700 high, 400 of content fills
    // 700, while 900 keeps its height and scrolls.
    ui::View laid = ui::View(MVWideMomentLayout{.stageWidth = moment.stageWidth,
                                                .wordsWidth = moment.wordsWidth,
                                                .spacing = moment.spacing,
                                                .alignment = moment.alignment,
                                                .room = g.size.width,
                                                .stage = moment.stage,
                                                .words = moment.words})
                        .padding(ui::Edges::vertical(), MVWideMetrics::verticalInset)
                        .frame({.maxWidth = ui::infinity, .minHeight = g.size.height});
    if (still) return laid;
    return ui::ScrollView(laid).modifier(
        ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  });
}

}  // namespace MarvaneChallengePage
