/*
 * Turns the levels of one look into cover and lift actions, carrying state from look to look in
 * tables keyed by target. A step drops stale waits, then handles flagged windows, then considers
 * lifts, so a window flagged in this look has its clean count reset before lifting is weighed. The
 * caller supplies the time and carries out the actions; when a cover could not go up, forget()
 * takes back what step() had recorded.
 */
#include "agent/services/shield/shield_judge.hpp"

#include <algorithm>
#include <limits>

namespace MacAIShield {

using Level = ShieldScoring::Level;
using Outcome = ShieldCadence::Outcome;

std::vector<ShieldTarget> inTextOrder(std::vector<ShieldTarget> targets) {
  std::stable_sort(
      targets.begin(), targets.end(),
      [](const ShieldTarget& a, const ShieldTarget& b) { return a.text() < b.text(); });
  return targets;
}

void ShieldJudge::coverWindow(const ShieldTarget& target, Moment now,
                              std::vector<Action>& actions) {
  if (!covered.contains(target)) {
    actions.push_back(Action::cover(target));
    const auto liftedAt = lifted.find(target);
    // A cover soon after a lift doubles the quiet the next lift needs. Lifted at 100 and covered
    // again at 110, a window goes from factor 1 to 2, then 4 on another quick return, where
    // maxHold stops it; a return later than 15 starts at 1 again.
    if (liftedAt != lifted.end() && now - liftedAt->second <= rules.relapseWithin) {
      const auto current = hold.find(target);
      const double doubled = current != hold.end() ? current->second * 2 : 2;
      hold[target] = std::min(doubled, rules.maxHold);
    } else {
      hold[target] = 1;
    }
  }
  covered[target] = 0;
  lastHit[target] = now;
}

ShieldJudge::Verdict ShieldJudge::step(const TargetLevels& levels,
                                       const std::set<ShieldTarget>& present,
                                       const std::set<ShieldTarget>& lookedAt, Moment now) {
  // 1. The highest level per target.
  std::map<ShieldTarget, Level> highest;
  for (const auto& [target, level] : levels) {
    auto [it, inserted] = highest.emplace(target, level);
    if (!inserted && level > it->second) it->second = level;
  }

  // 2. Waits that were not confirmed in time, or whose window left.
  std::erase_if(waiting, [&](const auto& entry) {
    // Must run before the flagged windows are handled: a likely look 4 after the first then starts
    // a new wait instead of confirming the old one. A gap of exactly 3 still confirms.
    return !(now - entry.second <= rules.confirmWithin) || !present.contains(entry.first);
  });

  // 3. Flagged windows, in text order.
  Verdict verdict;
  std::vector<ShieldTarget> flagged;
  for (const auto& [target, level] : highest) {
    if (!target.isDisplay() && level != Level::clean) flagged.push_back(target);
  }
  for (const ShieldTarget& target : inTextOrder(flagged)) {
    if (highest[target] == Level::strong) {
      waiting.erase(target);
      coverWindow(target, now, verdict.actions);
      verdict.outcome = Outcome::hit;
    } else if (covered.contains(target)) {
      // A likely look is enough to keep an existing cover: it restarts both the clean count and
      // the quiet period, and needs no confirmation.
      covered[target] = 0;
      lastHit[target] = now;
      verdict.outcome = Outcome::hit;
    } else if (!waiting.contains(target)) {
      waiting[target] = now;
      // A hit on another window in the same look outranks this one, whichever comes first in text
      // order.
      if (verdict.outcome != Outcome::hit) verdict.outcome = Outcome::likely;
    } else {
      waiting.erase(target);
      coverWindow(target, now, verdict.actions);
      verdict.outcome = Outcome::hit;
    }
  }

  // 4. Lifting, in text order.
  std::vector<ShieldTarget> coveredTargets;
  // The targets are copied out because the loop below erases from covered.
  for (const auto& [target, count] : covered) coveredTargets.push_back(target);
  for (const ShieldTarget& target : inTextOrder(coveredTargets)) {
    const int count = covered[target];
    if (present.contains(target)) {
      away.erase(target);
      const auto level = highest.find(target);
      const bool clean = level == highest.end() || level->second == Level::clean;
      // A window that was present but not read proves nothing, so its count stays as it is; a
      // missing level means clean only for a window that was looked at.
      if (!lookedAt.contains(target) || !clean) continue;
      const auto factor = hold.find(target);
      const double hold_ = factor != hold.end() ? factor->second : 1;
      const auto last = lastHit.find(target);
      const double quiet =
          last != lastHit.end() ? now - last->second : std::numeric_limits<double>::infinity();
      // This look counts too. With factor 2 and a last hit at 10, clean looks at 12 and 14 reach
      // the count but only 4 of the 6 quiet needed; one at 16 lifts.
      if (count + 1 >= rules.cleanToLift && quiet >= rules.quietToLift * hold_) {
        covered.erase(target);
        lastHit.erase(target);
        lifted[target] = now;
        verdict.actions.push_back(Action::lift(target));
      } else {
        covered[target] = count + 1;
      }
    } else {
      // emplace keeps the time of the first look that missed the window, so the absence adds up
      // until it returns or reaches awayLimit.
      const Moment since = away.emplace(target, now).first->second;
      if (now - since >= rules.awayLimit) {
        covered.erase(target);
        lastHit.erase(target);
        away.erase(target);
        verdict.actions.push_back(Action::lift(target));
      }
    }
  }
  return verdict;
}

void ShieldJudge::forget(const ShieldTarget& target) {
  // The lifted and hold tables stay, so covering the window anew can still count as a relapse.
  waiting.erase(target);
  covered.erase(target);
  lastHit.erase(target);
  away.erase(target);
}

std::vector<ShieldJudge::Action> ShieldJudge::liftAll() {
  std::vector<ShieldTarget> targets;
  for (const auto& [target, count] : covered) targets.push_back(target);
  std::vector<Action> actions;
  for (const ShieldTarget& target : inTextOrder(targets)) actions.push_back(Action::lift(target));
  waiting.clear();
  covered.clear();
  lastHit.clear();
  lifted.clear();
  hold.clear();
  away.clear();
  return actions;
}

}  // namespace MacAIShield
