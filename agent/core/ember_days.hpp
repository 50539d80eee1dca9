#pragma once

// What kind of show each streak day of Duvaz gets: its tier (how big a
// moment), its stage and its slot (a landmark's own scene, or a family of
// scenes the deck draws from); the fixed tables behind that; the day to
// replay after a gap; and a streak's days in the current week.
//
//   EmberDays::Resolved r = EmberDays::resolve(150);   // family bigday, tier big
//   EmberDays::catchUp(40, 58);                        // 50: the last notable day missed

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneCore {

namespace EmberDays {

enum class Tier { everyday, early, big, hundred, chapter, year, legendary };
inline constexpr platform::RawValueTable<Tier, 7> kTierWords{{
    {Tier::everyday, "everyday"},
    {Tier::early, "early"},
    {Tier::big, "big"},
    {Tier::hundred, "hundred"},
    {Tier::chapter, "chapter"},
    {Tier::year, "year"},
    {Tier::legendary, "legendary"},
}};
constexpr const auto& rawValueTable(Tier) { return kTierWords; }

enum class Family { deck, bigday, hundreds, year, thousands };
inline constexpr platform::RawValueTable<Family, 5> kFamilyWords{{
    {Family::deck, "deck"},
    {Family::bigday, "bigday"},
    {Family::hundreds, "hundreds"},
    {Family::year, "year"},
    {Family::thousands, "thousands"},
}};
constexpr const auto& rawValueTable(Family) { return kFamilyWords; }

// The tier a family gives its days.
Tier tier(Family family);

struct Signature {
  std::string_view id;
  std::string_view name;
  Tier tier;
  bool operator==(const Signature&) const = default;
};

struct Look {
  std::string_view id;
  std::string_view name;
  bool operator==(const Look&) const = default;
};

struct Trick {
  std::string_view id;
  std::string_view name;
  EmberStage unlock;
  bool operator==(const Trick&) const = default;
};

using Slot = std::variant<Signature, Family>;

struct Resolved {
  std::int64_t day = 0;
  EmberStage stage = EmberStage::spark;
  Tier tier = Tier::everyday;
  Slot slot = Family::deck;
  bool operator==(const Resolved&) const = default;
};

// The landmark days and their own scenes.
const std::map<std::int64_t, Signature>& signatures();
// The looks of each family but deck, in order.
const std::map<Family, std::vector<Look>>& looks();
// The everyday tricks with the stage that unlocks each, in order.
extern const std::array<Trick, 15> deck;

Resolved resolve(std::int64_t day);
// The ids a family can deal at a stage.
std::vector<std::string_view> available(Family family, EmberStage stage);
// The day whose show to play when the user comes back on day `through`
// having last seen day `since`.
std::int64_t catchUp(std::optional<std::int64_t> since, std::int64_t through);

// Monday-first week positions (Monday 0, Sunday 6): today's, and the first
// one that belongs to the streak.
struct Week {
  int today = 0;
  int from = 0;
  bool operator==(const Week&) const = default;
};
Week week(platform::Date streakStart, platform::Date now, const platform::Calendar& calendar);

}  // namespace EmberDays

// The resolved show of one day, as stored and passed on.
struct EmberScene {
  std::int64_t day = 0;
  std::string id;
  std::string name;
  EmberDays::Tier tier = EmberDays::Tier::everyday;
  EmberStage stage = EmberStage::spark;
  bool operator==(const EmberScene&) const = default;
};

void to_json(platform::json::Json& out, const EmberScene& value);
void from_json(const platform::json::Json& in, EmberScene& value);

// What Duvaz can wear or do, and where each item belongs on it.
namespace EmberCatalogue {

extern const std::array<std::string_view, 8> order;
const std::map<std::string_view, std::string_view>& places();
bool canDraw(std::string_view item);
std::optional<std::string_view> place(std::string_view item);

}  // namespace EmberCatalogue

}  // namespace MarvaneCore
