#pragma once

// Everyone's garden in a narrow window: a card with three rolling hills and three rows of the
// caller's plants, a header (eyebrow, a big number and its unit, one line) and a tag over the
// viewer's own plant. Fed a clock, it plays its entrance: the plants pop up one after another,
// the tag drops in, the plants sway and come to rest; without one it shows the settled picture.
//
//   MVGardenMeadow{.plants = plants, .youIndex = 12, .youLabel = "You",
//                  .eyebrow = "Everyone's garden", .total = "12,480", .unit = "plants",
//                  .line = "growing today", .description = "12,480 plants growing today",
//                  .time = gardenMilliseconds(clock.now() - shown)}
//
// It is as wide as offered and 214 ÷ 320 of that, plus 24, high (MVMeadowFrame).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/garden/meadow_art.hpp"
#include "agent/screens/garden/meadow_plant.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenMeadow {
  std::vector<MVMeadowPlant> plants;       // drawn in this order, later over earlier
  std::optional<std::int64_t> youIndex{};  // the viewer's plant; none or outside: no tag
  std::string youLabel;
  std::string eyebrow;
  std::string total;  // already formatted
  std::string unit;
  std::string line;
  std::string description;
  std::optional<double> time{};  // milliseconds into the entrance; none: settled

  static constexpr double stillAt = MVMeadowArt::kStillAt;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
