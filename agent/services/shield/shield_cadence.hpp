#pragma once

// How long the shield waits before its next look: often while something worth watching is in
// front, right after a change and while a finding is being confirmed; backing off while the
// screen stays clean and unchanged; slower when the machine is short of power.

#include <optional>

#include "agent/services/shield/shield_moment.hpp"

namespace MacAIShield {

struct ShieldCadence {
  struct Rules {
    double watchGap = 1;
    double otherGap = 2;
    double restGrowth = 1.5;
    double restCeiling = 6;
    int burstCount = 3;
    double burstGap = 0.5;
    double alertFor = 30;
    double alertGap = 1;
    double confirmGap = 0.4;
    double constrainedFactor = 2;

    bool operator==(const Rules&) const = default;
  };
  enum class FrontKind { watch, other };
  enum class Outcome { clean, likely, hit };  // ordered

  static constexpr int maxRestSteps = 32;

  Rules rules{};
  int restSteps = 0;
  int burstLeft = 0;
  std::optional<Moment> alertUntil;
  bool confirming = false;

  void startBurst();
  void note(bool changed, Outcome outcome, Moment now);
  double nextGap(FrontKind front, bool constrained, Moment now) const;

  bool operator==(const ShieldCadence&) const = default;
};

const char* outcomeWord(ShieldCadence::Outcome outcome);

}  // namespace MacAIShield
