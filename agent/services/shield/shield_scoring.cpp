/*
 * Turns model scores into levels in two stages: level() grades one region's reading against the
 * watched labels, and confirm() later lets the second model's scores clear what was flagged.
 * make() is where the thresholds are checked; a scoring filled in directly skips that, as the
 * fields are public. confirm() can lower a level to clean but never raises one.
 */
#include "agent/services/shield/shield_scoring.hpp"

#include <algorithm>

namespace MacAIShield {

namespace {
// NaN fails both comparisons, so it is refused like 0.
bool inUnit(float value) { return value > 0 && value <= 1; }
}  // namespace

std::optional<ShieldScoring> ShieldScoring::make(std::map<std::string, float> likely,
                                                 float strong) {
  if (likely.empty() || !inUnit(strong)) return std::nullopt;
  for (const auto& [label, threshold] : likely) {
    if (!inUnit(threshold) || strong < threshold) return std::nullopt;
  }
  return ShieldScoring{std::move(likely), strong};
}

ShieldScoring::Level ShieldScoring::level(const Reading& reading) const {
  bool isLikely = false;
  for (const auto& [label, threshold] : likely) {
    const auto score = reading.find(label);
    if (score == reading.end()) continue;
    // Strong ends the search, while likely must go on, as a later label may still be strong.
    // Labels outside `likely` never count.
    if (score->second >= strong) return Level::strong;
    if (score->second >= threshold) isLikely = true;
  }
  return isLikely ? Level::likely : Level::clean;
}

std::optional<std::pair<std::string, float>> ShieldScoring::top(const Reading& reading) const {
  std::optional<std::pair<std::string, float>> best;
  for (const auto& [label, threshold] : likely) {
    const auto score = reading.find(label);
    if (score == reading.end()) continue;
    if (!best || score->second > best->second) best = {label, score->second};
  }
  return best;
}

std::optional<ShieldScoring::Level> levelFromRaw(int raw) {
  if (raw < 0 || raw > 2) return std::nullopt;
  return static_cast<ShieldScoring::Level>(raw);
}

TargetLevels ShieldVerification::confirm(const TargetLevels& levels, const TargetScores& scores,
                                         const std::set<ShieldTarget>& kept, float threshold) {
  TargetLevels out;
  out.reserve(levels.size());
  for (const auto& [target, level] : levels) {
    if (level == ShieldScoring::Level::clean || kept.contains(target)) {
      out.emplace_back(target, level);
      continue;
    }
    const auto found = scores.find(target);
    // A target with no scores at all is cleared too; one score of several at the threshold is
    // enough to keep its level.
    const bool agreed =
        found != scores.end() && std::any_of(found->second.begin(), found->second.end(),
                                             [&](float score) { return score >= threshold; });
    out.emplace_back(target, agreed ? level : ShieldScoring::Level::clean);
  }
  return out;
}

}  // namespace MacAIShield
