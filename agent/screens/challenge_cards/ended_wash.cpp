/*
 * Places the stage wash at the top of the room it is given, stretched upwards by a chosen amount.
 */
#include "agent/screens/challenge_cards/ended_wash.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/sheets/today.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kWashBelow = 266;
}  // namespace

ui::View MVEndedWash::body(ui::Context&) const {
  // A negative, infinite or NaN value counts as no reach.
  const double up = std::isfinite(above) ? std::max(0.0, above) : 0;
  // The extra height and the upward offset cancel at the lower end: with 54 above, the wash is 320
  // points high, starts at -54 and still ends at 266.
  return mvStageWash(MVStageWash::on, kWashBelow + up)
      .offset(0, -up)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
