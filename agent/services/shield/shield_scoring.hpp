#pragma once

// From the main model's scores of one region to a level, and the second model's say on what the
// looks flagged.
//
//   auto scoring = ShieldScoring::make({{"porn", 0.6f}}, 0.9f);   // nothing when the rule breaks
//   ShieldScoring::Level level = scoring->level(reading);

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "agent/services/shield/shield_target.hpp"

namespace MacAIShield {

// A model's scores for one region: label to score (0 to 1).
using Reading = std::map<std::string, float>;

struct ShieldScoring {
  enum class Level : int { clean = 0, likely = 1, strong = 2 };

  std::map<std::string, float> likely;
  float strong = 1;

  // Nothing unless `likely` has an entry, every threshold lies in (0, 1] and `strong` lies in
  // (0, 1] and is not below any threshold.
  static std::optional<ShieldScoring> make(std::map<std::string, float> likely, float strong);

  Level level(const Reading& reading) const;
  // The watched label with the highest score; the first met wins a tie.
  std::optional<std::pair<std::string, float>> top(const Reading& reading) const;

  bool operator==(const ShieldScoring&) const = default;
};

// A level from its raw value; nothing outside 0 to 2.
std::optional<ShieldScoring::Level> levelFromRaw(int raw);

using TargetLevels = std::vector<std::pair<ShieldTarget, ShieldScoring::Level>>;
using TargetScores = std::map<ShieldTarget, std::vector<float>>;

namespace ShieldVerification {

// Every flagged target that is not kept and none of whose second-model scores reaches the
// threshold becomes clean.
TargetLevels confirm(const TargetLevels& levels, const TargetScores& scores,
                     const std::set<ShieldTarget>& kept, float threshold);

}  // namespace ShieldVerification

}  // namespace MacAIShield
