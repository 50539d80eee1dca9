#pragma once

// The finished content of one widget face and the words it is made of.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneCore {

enum class WidgetKind { ember, today, world, timer, sos };
inline constexpr platform::RawValueTable<WidgetKind, 5> kWidgetKindWords{{
    {WidgetKind::ember, "ember"},
    {WidgetKind::today, "today"},
    {WidgetKind::world, "world"},
    {WidgetKind::timer, "timer"},
    {WidgetKind::sos, "sos"},
}};
constexpr const auto& rawValueTable(WidgetKind) { return kWidgetKindWords; }

enum class WidgetLook { scene, discreet };
inline constexpr platform::RawValueTable<WidgetLook, 2> kWidgetLookWords{{
    {WidgetLook::scene, "scene"},
    {WidgetLook::discreet, "discreet"},
}};
constexpr const auto& rawValueTable(WidgetLook) { return kWidgetLookWords; }

enum class SkySlot { morning, day, evening, night };
inline constexpr platform::RawValueTable<SkySlot, 4> kSkySlotWords{{
    {SkySlot::morning, "morning"},
    {SkySlot::day, "day"},
    {SkySlot::evening, "evening"},
    {SkySlot::night, "night"},
}};
constexpr const auto& rawValueTable(SkySlot) { return kSkySlotWords; }
constexpr bool isDark(SkySlot slot) { return slot == SkySlot::evening || slot == SkySlot::night; }

enum class EmberFace { happy, wave, teary, worried, proud, determined, sleepy, cheer };
inline constexpr platform::RawValueTable<EmberFace, 8> kEmberFaceWords{{
    {EmberFace::happy, "happy"},
    {EmberFace::wave, "wave"},
    {EmberFace::teary, "teary"},
    {EmberFace::worried, "worried"},
    {EmberFace::proud, "proud"},
    {EmberFace::determined, "determined"},
    {EmberFace::sleepy, "sleepy"},
    {EmberFace::cheer, "cheer"},
}};
constexpr const auto& rawValueTable(EmberFace) { return kEmberFaceWords; }

// The states in which a face shows a message instead of the streak.
enum class WidgetTakeover { out, off, lost };

// The caption under the streak.
namespace WidgetLine {
struct Next {
  EmberStage stage;
  std::int64_t inDays;
  bool operator==(const Next&) const = default;
};
struct Grew {
  EmberStage stage;
  bool operator==(const Grew&) const = default;
};
struct Sleep {
  int untilMinute;
  bool operator==(const Sleep&) const = default;
};
struct WholeYear {
  bool operator==(const WholeYear&) const = default;
};
struct NewSpark {
  bool operator==(const NewSpark&) const = default;
};
}  // namespace WidgetLine
using WidgetLineValue = std::variant<WidgetLine::Next, WidgetLine::Grew, WidgetLine::Sleep,
                                     WidgetLine::WholeYear, WidgetLine::NewSpark>;

struct WidgetEmber {
  EmberFace face = EmberFace::happy;
  EmberStage stage = EmberStage::spark;
  // The picture of the face at the stage ("EmberStage8", "EmberWave", "EmberSleepy3").
  std::string assetName() const;
  bool operator==(const WidgetEmber&) const = default;
};

struct WidgetModel {
  WidgetKind kind = WidgetKind::ember;
  std::optional<WidgetTakeover> takeover;
  std::int64_t day = 0;
  std::optional<EmberStage> stage;
  std::optional<EmberStage> next;
  double progress = 1.0;
  WidgetLineValue line = WidgetLine::WholeYear{};
  std::optional<platform::Date> streakStart;
  bool strict = false;
  SkySlot sky = SkySlot::day;
  std::vector<EmberStage> garden;
  WidgetEmber ember;

  // The start of the streak's current day: streakStart plus `day` days.
  std::optional<platform::Date> dayStartedAt() const;
  bool showsStreak() const { return !takeover; }
  bool operator==(const WidgetModel&) const = default;
};

}  // namespace MarvaneCore
