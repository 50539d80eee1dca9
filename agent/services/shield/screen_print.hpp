#pragma once

// A display's print (a 32 x 32 thumbnail of grey levels and of the colour they leave out) that
// tells cheaply whether the screen changed since its last clean look; and the agreement of a
// look's regions, one level per target.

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
  // Red against green and blue against yellow per cell (platform::desktop::colourThumbnail): a
  // red of the grey it replaces changes these alone.
  std::array<std::uint8_t, count> redGreen{};
  std::array<std::uint8_t, count> blueYellow{};

  // Nothing unless there are exactly 1,024 levels in each.
  static std::optional<ScreenPrint> make(const std::vector<std::uint8_t>& levels,
                                         const std::vector<std::uint8_t>& redGreen,
                                         const std::vector<std::uint8_t>& blueYellow);

  // Mean absolute difference of the grey levels.
  double difference(const ScreenPrint& other) const;
  // Cells whose grey level or either colour differs by more than 10.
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
