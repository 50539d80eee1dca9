/*
 * Answers questions about a stage from one table indexed by its raw value, and turns day counts,
 * raw integers and JSON into stages. Both day searches need the table's first days to rise with
 * the stage.
 */
#include "agent/kit/garden/plant_stage.hpp"

#include <cstddef>

#include "platform/json/json.hpp"

namespace MarvaneDesign {

namespace {

struct PlantStageFacts {
  int firstDay;
  double rise;
};

// By raw value.
constexpr std::array<PlantStageFacts, 9> kPlantStageFacts{{
    {0, 0},
    {1, 0},
    {7, 18},
    {14, 26},
    {30, 34},
    {60, 40},
    {90, 52},
    {180, 56},
    {365, 64},
}};

const PlantStageFacts& factsOf(MVPlantStage stage) {
  return kPlantStageFacts[static_cast<std::size_t>(stage)];
}

}  // namespace

// Index 0 is left out of the loop, so counts of 0 and below fall through to the seed. 45 days
// fails 365, 180, 90 and 60, then passes 30: bloom.
MVPlantStage plantStage(std::int64_t days) {
  // From the star down, the first stage whose first day has come.
  for (std::size_t i = kPlantStages.size(); i-- > 1;) {
    if (days >= kPlantStageFacts[i].firstDay) return kPlantStages[i];
  }
  return MVPlantStage::seed;
}

std::optional<MVPlantStage> nextPlantStage(std::int64_t days) {
  if (days < 0) return MVPlantStage::seed;
  for (const MVPlantStage stage : kPlantStages) {
    // Strict, so a stage that begins today counts as reached: 7 days passes over leafy and gives
    // bud.
    if (days < factsOf(stage).firstDay) return stage;
  }
  return std::nullopt;
}

int firstDay(MVPlantStage stage) { return factsOf(stage).firstDay; }

double rise(MVPlantStage stage) { return factsOf(stage).rise; }

double tip(MVPlantStage stage) { return stage == MVPlantStage::seed ? 20 : rise(stage) + 46; }

int rawValue(MVPlantStage stage) { return static_cast<int>(stage); }

std::optional<MVPlantStage> plantStageFromRaw(std::int64_t raw) {
  // Checked in 64 bits before any narrowing, so 256 cannot wrap round to the seed.
  if (raw < 0 || raw >= static_cast<std::int64_t>(kPlantStages.size())) return std::nullopt;
  return kPlantStages[static_cast<std::size_t>(raw)];
}

void to_json(platform::json::Json& out, const MVPlantStage& value) { out = rawValue(value); }

void from_json(const platform::json::Json& in, MVPlantStage& value) {
  const auto stage = plantStageFromRaw(platform::json::get<std::int64_t>(in));
  if (!stage) throw platform::json::DecodeError("plant stage out of range: " + in.dump());
  value = *stage;
}

}  // namespace MarvaneDesign
