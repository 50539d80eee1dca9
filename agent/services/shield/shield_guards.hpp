#pragma once

// The guards between the judge and what the user sees: the breaker that pauses covering when
// covers come too fast, the front applications in front of which no new cover goes up, and the
// hold that remembers the second model's recent agreements.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/services/shield/shield_moment.hpp"
#include "agent/services/shield/shield_scoring.hpp"
#include "agent/services/shield/shield_target.hpp"

namespace MacAIShield {

namespace ShieldGuards {

struct Breaker {
  int limit = 12;
  double within = 180;
  double pause = 120;
  std::vector<Moment> covers;
  std::optional<Moment> pausedUntil;

  bool allows(Moment now) const { return !pausedUntil || now >= *pausedUntil; }
  // Notes a cover put up now; true when it trips the breaker.
  bool record(Moment now);

  bool operator==(const Breaker&) const = default;
};

}  // namespace ShieldGuards

struct ShieldHold {
  static constexpr double lifetime = 20;

  std::map<ShieldTarget, Moment> agreed;

  void note(const TargetScores& scores, Moment now, float threshold);
  std::set<ShieldTarget> held(const std::vector<ShieldTarget>& targets, Moment now) const;

  bool operator==(const ShieldHold&) const = default;
};

}  // namespace MacAIShield
