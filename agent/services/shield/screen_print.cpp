#include "agent/services/shield/screen_print.hpp"

#include <algorithm>
#include <cstdlib>

namespace MacAIShield {

std::optional<ScreenPrint> ScreenPrint::make(const std::vector<std::uint8_t>& levels,
                                             const std::vector<std::uint8_t>& redGreen,
                                             const std::vector<std::uint8_t>& blueYellow) {
  if (levels.size() != count || redGreen.size() != count || blueYellow.size() != count)
    return std::nullopt;
  ScreenPrint print;
  std::copy(levels.begin(), levels.end(), print.levels.begin());
  std::copy(redGreen.begin(), redGreen.end(), print.redGreen.begin());
  std::copy(blueYellow.begin(), blueYellow.end(), print.blueYellow.begin());
  return print;
}

double ScreenPrint::difference(const ScreenPrint& other) const {
  long sum = 0;
  for (int i = 0; i < count; ++i) sum += std::abs(int{levels[i]} - int{other.levels[i]});
  return static_cast<double>(sum) / count;
}

int ScreenPrint::changedCells(const ScreenPrint& other) const {
  int changed = 0;
  const auto differs = [](std::uint8_t a, std::uint8_t b) {
    return std::abs(int{a} - int{b}) > cellChange;
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (differs(levels[i], other.levels[i]) || differs(redGreen[i], other.redGreen[i]) ||
        differs(blueYellow[i], other.blueYellow[i]))
      ++changed;
  }
  return changed;
}

bool ScreenPrint::matches(const ScreenPrint& other, double bound) const {
  return difference(other) <= bound && changedCells(other) <= mostChangedCells;
}

TargetLevels ShieldAgreement::levels(
    const std::vector<std::pair<ShieldRegion, ShieldScoring::Level>>& regions, int required,
    const std::set<ShieldTarget>& held) {
  using Level = ShieldScoring::Level;
  std::vector<std::pair<ShieldTarget, std::vector<Level>>> votes;
  for (const auto& [region, level] : regions) {
    auto found = std::find_if(votes.begin(), votes.end(),
                              [&](const auto& entry) { return entry.first == region.target; });
    if (found == votes.end()) found = votes.insert(votes.end(), {region.target, {}});
    if (region.votes) found->second.push_back(level);
  }
  TargetLevels out;
  out.reserve(votes.size());
  for (const auto& [target, list] : votes) {
    const auto likelyVotes = std::count(list.begin(), list.end(), Level::likely);
    Level level = Level::clean;
    if (std::find(list.begin(), list.end(), Level::strong) != list.end()) {
      level = Level::strong;
    } else if (held.contains(target)) {
      if (likelyVotes >= 1) level = Level::likely;
    } else {
      const long m = std::min<long>(static_cast<long>(list.size()), required);
      if (m > 0 ? likelyVotes >= m : likelyVotes >= 1) level = Level::likely;
    }
    out.emplace_back(target, level);
  }
  return out;
}

}  // namespace MacAIShield
