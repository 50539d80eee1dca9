/*
 * Hands out the pane colour by reference from the design colour tokens.
 */
#include "agent/screens/challenge_page/wide_metrics.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneChallengePage {

const ui::Color& MVWideMetrics::pane() { return MarvaneDesign::MVColor::paneFill; }

}  // namespace MarvaneChallengePage
