/*
 * Draws a small capsule whose size and opacity both follow from `pop`, so the caller animates it
 * by passing new values; nothing is kept between draws.
 */
#include "agent/screens/challenge_page/climb_chip.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "agent/kit/challenge/parts/ease_curve.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kClimbBounce = 0.45;

// Infinity and NaN become 1, so neither the curve nor the clamp is handed one.
double settledPop(double pop) { return std::isfinite(pop) ? pop : 1; }

}  // namespace

double MVClimbChip::scale() const { return MVEaseCurve::back(settledPop(pop), kClimbBounce); }

// Fades in three times as fast as `pop` runs: 0.2 gives 0.6, and from a third onwards the chip is
// opaque while its scale still follows the curve.
double MVClimbChip::opacity() const { return std::clamp(3 * settledPop(pop), 0.0, 1.0); }

ui::View MVClimbChip::body(ui::Context&) const {
  const double s = scale();
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 2},
                    {ui::Symbol("arrow.up").font(mvSystemFont(11, ui::FontWeight::black)),
                     ui::Text(std::to_string(places))
                         .font(mvFont(MVFace::nunitoBlack, 12.5, ui::TextStyle::caption))})
      .foregroundStyle(MVColor::leafInk)
      .padding(ui::Edges::horizontal(), 8)
      .frame(std::nullopt, 24)
      .background(ui::fill(ui::Capsule(), MVColor::leafTint))
      .scaleEffect(s, s)
      .opacity(opacity())
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
