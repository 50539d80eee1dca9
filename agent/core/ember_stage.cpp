#include "agent/core/ember_stage.hpp"

#include <algorithm>

#include "agent/core/app_language.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

struct StageRow {
  std::int64_t fromDay;
  std::string_view title;
  std::string_view comment;
  double flameHeight;
  EmberPalette palette;
};

constexpr std::array<StageRow, 9> kStages = {{
    {0, "Spark", "Duvaz's stage name, Day 0", 0.55, {0xD8C6FF, 0x8A5CEB, 0x56309F, 0xE6DBFF}},
    {1, "Flicker", "Duvaz's stage name, from Day 1", 0.8, {0xE3D2FF, 0x9B6CF2, 0x6A3CD6, 0xF3EAFF}},
    {7, "Glow", "Duvaz's stage name, from Day 7", 0.95, {0xECD6FF, 0xAE6BF0, 0x7A3CCB, 0xF5EAFF}},
    {14, "Flame", "Duvaz's stage name, from Day 14", 1.0, {0xF6CCFF, 0xC95BE6, 0x8A32B8, 0xFBEAFF}},
    {30,
     "Blaze",
     "Duvaz's stage name, from Day 30",
     1.05,
     {0xFFC4E6, 0xE3559F, 0x9A2E9E, 0xFFE6F4}},
    {60,
     "Bonfire",
     "Duvaz's stage name, from Day 60",
     1.1,
     {0xFFCFC9, 0xF2667A, 0xB23A6E, 0xFFE8E6}},
    {90,
     "Beacon",
     "Duvaz's stage name, from Day 90",
     1.15,
     {0xFFE0B0, 0xFF8A3D, 0xD9502A, 0xFFF0DE}},
    {180, "Sun", "Duvaz's stage name, from Day 180", 1.2, {0xFFF2B0, 0xFFB52E, 0xF06A1F, 0xFFF8DA}},
    {365,
     "Starfire",
     "Duvaz's stage name, from Day 365",
     1.25,
     {0xFFFFFF, 0xFFE27A, 0xFFB52E, 0xFFFBEA}},
}};

const StageRow& row(EmberStage stage) { return kStages[static_cast<std::size_t>(stage)]; }

}  // namespace

std::optional<EmberStage> emberStage(std::int64_t value) {
  if (value < 0 || value > 8) return std::nullopt;
  return static_cast<EmberStage>(value);
}

EmberStage emberStageForDay(std::int64_t day) {
  EmberStage found = EmberStage::spark;
  for (const EmberStage stage : kAllEmberStages) {
    if (row(stage).fromDay <= day) found = stage;
  }
  return found;
}

std::int64_t fromDay(EmberStage stage) { return row(stage).fromDay; }

std::optional<EmberStage> next(EmberStage stage) { return emberStage(stageNumber(stage) + 1); }

std::optional<std::int64_t> daysToNext(EmberStage stage, std::int64_t day) {
  const auto following = next(stage);
  if (!following) return std::nullopt;
  return std::max<std::int64_t>(fromDay(*following) - day, 0);
}

double progress(EmberStage stage, std::int64_t atDay) {
  const auto following = next(stage);
  if (!following) return 1.0;
  const double p = static_cast<double>(atDay - fromDay(stage)) /
                   static_cast<double>(fromDay(*following) - fromDay(stage));
  if (p <= 0) return 0.0;
  return std::min(p, 1.0);
}

double flameHeight(EmberStage stage) { return row(stage).flameHeight; }
EmberPalette palette(EmberStage stage) { return row(stage).palette; }
std::string_view englishTitle(EmberStage stage) { return row(stage).title; }
std::string_view titleComment(EmberStage stage) { return row(stage).comment; }

std::string title(EmberStage stage, const AppLanguage& language) {
  return language.localized(englishTitle(stage));
}

void to_json(platform::json::Json& out, const EmberStage& value) { out = stageNumber(value); }

void from_json(const platform::json::Json& in, EmberStage& value) {
  const auto stage = emberStage(platform::json::get<std::int64_t>(in));
  if (!stage) throw platform::json::DecodeError("stage out of range: " + in.dump());
  value = *stage;
}

}  // namespace MarvaneCore
