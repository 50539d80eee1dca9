#pragma once

// The nine stages a streak's plant grows through, from a seed to a glowing star tree, and the
// rules that tie them to a day count. A stage travels (is stored and sent) as its raw integer
// 0…8; `double_` is the stage after bloom, named around the C++ keyword.
//
//   const MVPlantStage stage = plantStage(days);        // 30 days → bloom
//   if (auto ahead = nextPlantStage(days)) showGoal(firstDay(*ahead));
//   const double tall = 100 + rise(stage);               // plant units, without its pot

#include <array>
#include <cstdint>
#include <optional>

#include "platform/json/json_fwd.hpp"

namespace MarvaneDesign {

enum class MVPlantStage : std::uint8_t {
  seed,
  sprout,
  leafy,
  bud,
  bloom,
  double_,
  tree,
  fruit,
  star
};

// Every stage, in the order it grows.
inline constexpr std::array<MVPlantStage, 9> kPlantStages{
    MVPlantStage::seed, MVPlantStage::sprout, MVPlantStage::leafy,
    MVPlantStage::bud,  MVPlantStage::bloom,  MVPlantStage::double_,
    MVPlantStage::tree, MVPlantStage::fruit,  MVPlantStage::star};

// The stage a day count has reached: a stage begins exactly on its first day; a count of 0 or
// below is a seed.
MVPlantStage plantStage(std::int64_t days);
// The next stage still to reach after `days`; none from 365 days on, when the star tree stands.
std::optional<MVPlantStage> nextPlantStage(std::int64_t days);

// The day count at which the stage begins (0, 1, 7, 14, 30, 60, 90, 180, 365).
int firstDay(MVPlantStage stage);
// The height the stage adds to a plant frame, in plant units (the frame is 100 + rise tall,
// 140 + rise with its pot).
double rise(MVPlantStage stage);
// How far the plant reaches above its foot, in plant units: 20 for a seed, else rise + 46.
double tip(MVPlantStage stage);

// The raw integer a stage travels as, and the stage of a raw integer; none outside 0…8,
// which a reader of a stored stage treats as a document it cannot decode.
int rawValue(MVPlantStage stage);
std::optional<MVPlantStage> plantStageFromRaw(std::int64_t raw);

// Coded as its raw integer; any other value fails to decode.
void to_json(platform::json::Json& out, const MVPlantStage& value);
void from_json(const platform::json::Json& in, MVPlantStage& value);

}  // namespace MarvaneDesign
