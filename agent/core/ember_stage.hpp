#pragma once

// Duvaz's growth stage: nine stages from a spark on day 0 to a starfire from
// day 365, each with its first day, titles, flame height and palette. A pure
// function of the streak day.
//
//   EmberStage stage = emberStageForDay(40);   // EmberStage::blaze
//   emberStageProgress(stage, 40);             // a third of the way to bonfire

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

class AppLanguage;

enum class EmberStage : int { spark, flicker, glow, flame, blaze, bonfire, beacon, sun, starfire };

struct EmberPalette {
  std::uint32_t tip;
  std::uint32_t mid;
  std::uint32_t base;
  std::uint32_t glow;
  bool operator==(const EmberPalette&) const = default;
};

inline constexpr std::array<EmberStage, 9> kAllEmberStages = {
    EmberStage::spark,  EmberStage::flicker, EmberStage::glow,
    EmberStage::flame,  EmberStage::blaze,   EmberStage::bonfire,
    EmberStage::beacon, EmberStage::sun,     EmberStage::starfire};

constexpr int stageNumber(EmberStage stage) { return static_cast<int>(stage); }
// 0 to 8 give the stage; any other number gives none.
std::optional<EmberStage> emberStage(std::int64_t number);

// The last stage whose first day is at or below the day (spark for negative days).
EmberStage emberStageForDay(std::int64_t day);

std::int64_t fromDay(EmberStage stage);
std::optional<EmberStage> next(EmberStage stage);
// Days from the day until the next stage starts (0 once reached); none for starfire.
std::optional<std::int64_t> daysToNext(EmberStage stage, std::int64_t fromDay);
// How far the day lies through the stage towards the next, 0 to 1; 1 for starfire.
double progress(EmberStage stage, std::int64_t atDay);
double flameHeight(EmberStage stage);
EmberPalette palette(EmberStage stage);
// "Spark" ... "Starfire", never translated; also the key of the title.
std::string_view englishTitle(EmberStage stage);
// What translators are told about the title.
std::string_view titleComment(EmberStage stage);
// The title in the app language.
std::string title(EmberStage stage, const AppLanguage& language);

// Coded as its number 0 to 8; any other value fails to decode.
void to_json(platform::json::Json& out, const EmberStage& value);
void from_json(const platform::json::Json& in, EmberStage& value);

}  // namespace MarvaneCore
