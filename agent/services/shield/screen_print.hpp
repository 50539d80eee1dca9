#pragma once

// A display's grey print (a 32 x 32 thumbnail) that tells cheaply whether the screen changed
// since its last clean look; and the agreement of a look's regions, one level per target.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "agent/services/shield/shield_scoring.hpp"
#include "agent/services/shield/shield_target.hpp"

namespace MacAIShield {

struct ScreenPrint {
  static constexpr int side = 32;
  static constexpr int count = 1024;
  static constexpr int cellChange = 10;
  static constexpr int mostChangedCells = 4;

  std::array<std::uint8_t, count> levels{};

  // Nothing unless there are exactly 1,024 levels.
  static std::optional<ScreenPrint> make(const std::vector<std::uint8_t>& levels);

  // Mean absolute difference of the levels.
  double difference(const ScreenPrint& other) const;
  // Cells whose levels differ by more than 10.
  int changedCells(const ScreenPrint& other) const;
  // Difference at most `bound` and at most 4 changed cells.
  bool matches(const ScreenPrint& other, double bound) const;

  bool operator==(const ScreenPrint&) const = default;
};

namespace ShieldAgreement {

// One level per target, in the order the targets are first met: strong when any voting region
// is; likely when enough voting regions are (the smaller of `required` and the target's voting
// regions; one for a held target); otherwise clean.
TargetLevels levels(const std::vector<std::pair<ShieldRegion, ShieldScoring::Level>>& regions,
                    int required, const std::set<ShieldTarget>& held);

}  // namespace ShieldAgreement

}  // namespace MacAIShield
