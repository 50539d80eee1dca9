#include "agent/services/shield/shield_cadence.hpp"

#include <algorithm>
#include <cmath>

namespace MacAIShield {

void ShieldCadence::startBurst() {
  burstLeft = rules.burstCount;
  restSteps = 0;
}

void ShieldCadence::note(bool changed, Outcome outcome, Moment now) {
  if (burstLeft > 0) --burstLeft;
  confirming = outcome == Outcome::likely;
  switch (outcome) {
    case Outcome::clean:
      restSteps = changed ? 0 : std::min(restSteps + 1, maxRestSteps);
      break;
    case Outcome::likely:
      restSteps = 0;
      break;
    case Outcome::hit:
      alertUntil = now + rules.alertFor;
      restSteps = 0;
      break;
  }
}

double ShieldCadence::nextGap(FrontKind front, bool constrained, Moment now) const {
  if (confirming) return rules.confirmGap;
  if (burstLeft > 0) return rules.burstGap;
  const double plain = front == FrontKind::other ? rules.otherGap : rules.watchGap;
  double gap = plain;
  if (restSteps != 0) {
    const double cap = std::max(rules.restCeiling, plain);
    gap = std::min(plain * std::pow(rules.restGrowth, restSteps), cap);
  }
  if (alertUntil && now < *alertUntil) gap = std::min(gap, rules.alertGap);
  if (constrained) gap *= rules.constrainedFactor;
  return gap;
}

const char* outcomeWord(ShieldCadence::Outcome outcome) {
  switch (outcome) {
    case ShieldCadence::Outcome::clean:
      return "clean";
    case ShieldCadence::Outcome::likely:
      return "likely";
    case ShieldCadence::Outcome::hit:
      return "hit";
  }
  return "clean";
}

}  // namespace MacAIShield
