/*
 * Counts recent covers to decide when covering must pause, and remembers when each target last
 * scored at or above a threshold.
 */
#include "agent/services/shield/shield_guards.hpp"

#include <algorithm>

namespace MacAIShield {

bool ShieldGuards::Breaker::record(Moment now) {
  std::erase_if(covers, [&](Moment at) { return !(now - at < within); });
  covers.push_back(now);
  // With a limit of 12, the 13th cover less than 180 after the first trips the pause; emptying the
  // list starts the count afresh.
  if (static_cast<long>(covers.size()) > limit) {
    pausedUntil = now + pause;
    covers.clear();
    return true;
  }
  return false;
}

void ShieldHold::note(const TargetScores& scores, Moment now, float threshold) {
  for (const auto& [target, list] : scores) {
    if (std::any_of(list.begin(), list.end(), [&](float score) { return score >= threshold; })) {
      agreed[target] = now;
    }
  }
  // Uses the same boundary as held(): an agreement aged exactly 20 still counts.
  std::erase_if(agreed, [&](const auto& entry) { return now - entry.second > lifetime; });
}

std::set<ShieldTarget> ShieldHold::held(const std::vector<ShieldTarget>& targets,
                                        Moment now) const {
  std::set<ShieldTarget> out;
  for (const ShieldTarget& target : targets) {
    const auto found = agreed.find(target);
    if (found != agreed.end() && now - found->second <= lifetime) out.insert(target);
  }
  return out;
}

}  // namespace MacAIShield
