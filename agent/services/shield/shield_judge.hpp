#pragma once

// Look after look, which windows get a cover and when a cover comes off. A likely window is
// covered when a second likely look confirms it in time, a strong one at once; a cover comes
// off after enough clean looks and enough quiet, longer for a window that keeps coming back.
// Display targets are never covered.

#include <map>
#include <set>
#include <vector>

#include "agent/services/shield/shield_cadence.hpp"
#include "agent/services/shield/shield_moment.hpp"
#include "agent/services/shield/shield_scoring.hpp"
#include "agent/services/shield/shield_target.hpp"

namespace MacAIShield {

struct ShieldJudge {
  struct Rules {
    double confirmWithin = 3;
    int cleanToLift = 2;
    double quietToLift = 3;
    double relapseWithin = 15;
    double maxHold = 4;
    double awayLimit = 600;

    bool operator==(const Rules&) const = default;
  };
  struct Action {
    enum class Kind { cover, lift };
    Kind kind = Kind::cover;
    ShieldTarget target;

    static Action cover(ShieldTarget t) { return {Kind::cover, t}; }
    static Action lift(ShieldTarget t) { return {Kind::lift, t}; }
    bool operator==(const Action&) const = default;
  };
  struct Verdict {
    std::vector<Action> actions;
    ShieldCadence::Outcome outcome = ShieldCadence::Outcome::clean;
    bool operator==(const Verdict&) const = default;
  };

  Rules rules{};
  std::map<ShieldTarget, Moment> waiting;
  std::map<ShieldTarget, int> covered;
  std::map<ShieldTarget, Moment> lastHit;
  std::map<ShieldTarget, Moment> lifted;
  std::map<ShieldTarget, double> hold;
  std::map<ShieldTarget, Moment> away;

  Verdict step(const TargetLevels& levels, const std::set<ShieldTarget>& present,
               const std::set<ShieldTarget>& lookedAt, Moment now);
  // Forgets that a window is covered or waiting, for a cover that was decided but could not go
  // up: the next look that flags it covers it anew.
  void forget(const ShieldTarget& target);
  // A lift for every covered window, in text order; then every table is emptied.
  std::vector<Action> liftAll();

  bool operator==(const ShieldJudge&) const = default;

 private:
  void coverWindow(const ShieldTarget& target, Moment now, std::vector<Action>& actions);
};

// Targets sorted by their text form as plain strings ("window(12)" before "window(3)").
std::vector<ShieldTarget> inTextOrder(std::vector<ShieldTarget> targets);

}  // namespace MacAIShield
