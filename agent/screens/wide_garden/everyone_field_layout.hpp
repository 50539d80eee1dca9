#pragma once

// The everyone field's layout: one bed per plant stage side by side, each filled with as many
// little plants as members stand at that stage, in a fake perspective (far rows small and tight
// at the top, near rows large at the bottom).
//
//   const MVWideEveryoneFieldLayout layout({5, 0, 2}, 0, {600, 300});
//   for (const auto& plant : layout.plants) draw(plant.bed, plant.rect);  // back to front
//
// A pure value: the same counts, bed and size give a bit-identical result on every machine (the
// room is compiled without contracted multiply-adds), so the field's cache can compare layouts.
// At most about `plantCap` plants are placed whatever the counts; a bed with members always
// keeps one.

#include <cstdint>
#include <optional>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace MarvaneWideGarden {

// A bed's horizontal extent, both ends inside.
struct MVFieldRange {
  double lower = 0;
  double upper = 0;
  friend bool operator==(const MVFieldRange&, const MVFieldRange&) = default;
};

struct MVWideEveryoneFieldLayout {
  static constexpr double bedGap = 6;
  static constexpr double minimumBedWidth = 56;
  static constexpr std::int64_t plantCap = 60'000;
  // Each side is held to this before laying out: the number of cells grows with the field's
  // width over its height, and a scroller may propose an unbounded width.
  static constexpr double sideCap = 16'384;

  struct Plant {
    std::int64_t bed = 0;
    ui::Rect rect;  // width : height = 124 : 132
    friend bool operator==(const Plant&, const Plant&) = default;
  };

  ui::Size size;  // what it was laid out for: each side held to sideCap, a non-finite one as 0
  std::vector<MVFieldRange> beds;
  std::vector<Plant> plants;  // back to front
  std::optional<ui::Rect> you;

  MVWideEveryoneFieldLayout() = default;
  // Negative counts count as 0; `you` outside the beds (or on an empty one) gives no `you`.
  MVWideEveryoneFieldLayout(const std::vector<std::int64_t>& counts,
                            std::optional<std::int64_t> you, ui::Size size);

  static std::vector<MVFieldRange> everyoneBedRanges(const std::vector<std::int64_t>& counts,
                                                     double width);

  friend bool operator==(const MVWideEveryoneFieldLayout&,
                         const MVWideEveryoneFieldLayout&) = default;
};

// The sum of the counts below 0 taken as 0, held at the largest count instead of overflowing.
std::int64_t everyoneFieldTotal(const std::vector<std::int64_t>& counts);

// The jitter pair of a spot, each in [0, 1): exposed so the hash can be checked against fixed
// values.
struct MVFieldJitter {
  double j1 = 0;
  double j2 = 0;
};
MVFieldJitter everyoneFieldJitter(std::int64_t bed, std::int64_t row, std::int64_t col);

}  // namespace MarvaneWideGarden
