/*
 * Maps a roll's progress to the offsets and opacities of both texts, through one clamped progress
 * and one overshooting ease.
 */
#include "agent/screens/challenge_cards/rolling_text_rules.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/challenge/parts/ease_curve.hpp"

namespace MarvaneChallengeCards::RollingTextRules {

namespace {
constexpr double kRollBounce = 0.18;
constexpr double kRollTravel = 1.05;
constexpr double kRollFadeRate = 1.6;

// A progress that is not finite lands on the end state, in step with rolls.
double rollClamp(double p) { return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 1.0; }
}  // namespace

bool rolls(std::optional<std::string_view> from, std::string_view to, double progress) {
  return from && *from != to && std::isfinite(progress) && progress < 1;
}

double rollEase(double progress) {
  const double p = rollClamp(progress);
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  return MarvaneDesign::MVEaseCurve::back(p, kRollBounce);
}

Placement placement(double progress) {
  const double p = rollClamp(progress);
  const double e = rollEase(p);
  // The fade ends at p = 0.625, ahead of the movement. Both offsets share e, so the texts stay
  // kRollTravel apart throughout.
  const double f = std::min(1.0, kRollFadeRate * p);
  return {.fromOffset = -kRollTravel * e,
          .fromOpacity = 1 - f,
          .toOffset = kRollTravel * (1 - e),
          .toOpacity = f};
}

}  // namespace MarvaneChallengeCards::RollingTextRules
