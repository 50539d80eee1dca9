/*
 * Sets a minus key and a plus key either side of the caller's value on a filled panel. Labels,
 * enabled flags and actions pass straight through to the keys; the strip keeps no count, so the
 * caller must supply a new value after a step.
 */
#include "agent/screens/challenge_cards/step_strip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kStepStripKey = 44;
constexpr double kStepStripRadius = 18;
}  // namespace

ui::View MVStepStrip::body(ui::Context&) const {
  // The value view may grow without limit, so it takes the width the two keys leave.
  return ui::HStack({.spacing = 10}, {MVRoundStepKey::simple("minus", fewer.label, fewer.enabled,
                                                             kStepStripKey, fewer.action),
                                      value.frame({.maxWidth = ui::infinity}),
                                      MVRoundStepKey::simple("plus", more.label, more.enabled,
                                                             kStepStripKey, more.action)})
      .padding(10)
      .background(ui::fill(ui::RoundedRectangle(kStepStripRadius), MVColor::well));
}

}  // namespace MarvaneChallengeCards
