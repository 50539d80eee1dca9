/*
 * Builds a fixed sample row by row, taking the stages in sequence from one table, and hands out a
 * reference to a single copy.
 */
#include "agent/screens/garden/meadow_plant.hpp"

#include <array>
#include <cstddef>

namespace MarvaneGarden {

namespace {

using MarvaneDesign::MVPlantStage;

std::vector<MVMeadowPlant> makeSampleMeadow() {
  using enum MVPlantStage;
  static constexpr std::array<MVPlantStage, 28> kStages{
      fruit,  tree,   tree,   tree,   double_, double_, bloom,  bloom,  bloom,  bud,
      bud,    bud,    bud,    leafy,  leafy,   leafy,   sprout, sprout, sprout, sprout,
      sprout, sprout, sprout, sprout, seed,    seed,    seed,   seed};
  // The sizes must add up to the number of stages, as next runs through the table without a check.
  static constexpr std::array<std::size_t, 3> kRowSizes{8, 10, 10};
  std::vector<MVMeadowPlant> plants;
  plants.reserve(kStages.size());
  std::size_t next = 0;
  for (int row = 0; row < 3; ++row) {
    const std::size_t m = kRowSizes[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < m; ++i) {
      // In single precision, as the meadow stores them.
      const float x = (static_cast<float>(i) + 0.5F) / static_cast<float>(m);
      // The factor 7 scatters neighbours: row 0 steps through 0, 2, 4, 1, 3, which gives nudges of
      // −0.4, 0, 0.4, −0.2 and 0.2.
      const int step = (3 * row + 7 * static_cast<int>(i)) % 5;
      const float nudge = static_cast<float>(step) / 5.0F - 0.4F;
      plants.push_back({.stage = kStages[next++], .x = x, .row = row, .nudge = nudge});
    }
  }
  return plants;
}

}  // namespace

namespace MVGardenSamples {
const std::vector<MVMeadowPlant>& meadow() {
  static const std::vector<MVMeadowPlant> plants = makeSampleMeadow();
  return plants;
}
}  // namespace MVGardenSamples

}  // namespace MarvaneGarden
