/*
 * Works out what a streak day shows: its stage, its tier and either a fixed signature or a family
 * of looks. The signature table is asked first, and divisibility rules cover the remaining days.
 * The same rules pick which missed day is worth showing, and week places the streak within the
 * current week. A separate catalogue maps drawable items to the places they go.
 */
#include "agent/core/ember_days.hpp"

#include <algorithm>

#include "agent/core/json_words.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

namespace EmberDays {

Tier tier(Family family) {
  switch (family) {
    case Family::deck:
      return Tier::everyday;
    case Family::bigday:
      return Tier::big;
    case Family::hundreds:
      return Tier::hundred;
    case Family::year:
      return Tier::year;
    case Family::thousands:
      return Tier::legendary;
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new family is not handled above.
  return Tier::everyday;
}

// A day listed here overrides its family: 100 and 1000 would also match the divisibility rules.
// The tier has a second effect, because catchUp passes over days of the chapter tier. The table is
// built on the first call and shared after that.
const std::map<std::int64_t, Signature>& signatures() {
  static const std::map<std::int64_t, Signature> table = {
      {1, {"firstlight", "First light", Tier::chapter}},
      {2, {"flip", "The flip", Tier::early}},
      {3, {"three", "Three tips", Tier::early}},
      {5, {"five", "High five", Tier::early}},
      {7, {"week", "One week", Tier::chapter}},
      {10, {"ten", "Double digits", Tier::early}},
      {14, {"twoweeks", "Two weeks", Tier::chapter}},
      {21, {"steps", "Three steps", Tier::early}},
      {30, {"flipbook", "The flipbook", Tier::chapter}},
      {50, {"fifty", "Half century", Tier::big}},
      {60, {"roar", "The roar", Tier::chapter}},
      {90, {"beacon", "Beacon", Tier::chapter}},
      {100, {"hundred", "Triple digits", Tier::hundred}},
      {180, {"sunrise", "Sunrise", Tier::chapter}},
      {365, {"oneyear", "One year", Tier::chapter}},
      {500, {"golden", "Golden", Tier::big}},
      {1000, {"thousand", "Thousand", Tier::legendary}},
      {5000, {"supernova", "Supernova", Tier::legendary}},
      {10000, {"tenthousand", "Ten thousand days", Tier::legendary}},
  };
  return table;
}

// The deck has no entry here, because its choices are the tricks below, which unlock by stage.
const std::map<Family, std::vector<Look>>& looks() {
  static const std::map<Family, std::vector<Look>> table = {
      {Family::bigday, {{"rocket", "Rocket"}, {"spin", "Spin burst"}, {"fountain", "Fountain"}}},
      {Family::hundreds,
       {{"dive", "Dive"}, {"loop", "Barrel roll"}, {"springboard", "Springboard"}}},
      {Family::year, {{"orbit", "Year N"}}},
      {Family::thousands, {{"sparkler", "Sparkler"}, {"hoops", "Hoops"}}},
  };
  return table;
}

// available checks every trick against the stage, so the order here sets the order of the returned
// ids and not what is unlocked.
const std::array<Trick, 15> deck = {{
    {"stretch", "Stretch", EmberStage::flicker},
    {"hiccup", "Hiccup", EmberStage::flicker},
    {"juggle", "Juggle", EmberStage::flicker},
    {"peekaboo", "Peekaboo", EmberStage::flicker},
    {"marshmallow", "Marshmallow", EmberStage::glow},
    {"heartpuff", "Heart puff", EmberStage::glow},
    {"twirl", "Twirl", EmberStage::flame},
    {"bounce", "Bounce", EmberStage::flame},
    {"drumroll", "Drum roll", EmberStage::blaze},
    {"hairdo", "Hairdo", EmberStage::blaze},
    {"cocoa", "Cocoa", EmberStage::bonfire},
    {"sneeze", "Sneeze", EmberStage::bonfire},
    {"lighthouse", "Lighthouse", EmberStage::beacon},
    {"shades", "Shades", EmberStage::sun},
    {"wish", "Wish", EmberStage::starfire},
}};

namespace {

// The order of the tests matters, since the rules overlap. Day 3650 is a multiple of 50 but counts
// as a year, 2000 is a multiple of 100 but counts as thousands, and 300 is a multiple of 50 but
// counts as hundreds. Day 365 is below the year rule and has its own signature instead.
Family familyOf(std::int64_t day) {
  if (day >= 730 && day % 365 == 0) return Family::year;
  if (day % 1000 == 0) return Family::thousands;
  if (day % 100 == 0) return Family::hundreds;
  if (day % 50 == 0) return Family::bigday;
  return Family::deck;
}

// A signature settles the answer by itself: day 10 is notable through its early tier, day 30 is
// not because it is a chapter. Without a signature any family but the deck counts, so 150 is
// notable and 151 is not.
bool isNotable(std::int64_t day) {
  const auto& landmarks = signatures();
  if (const auto it = landmarks.find(day); it != landmarks.end()) {
    return it->second.tier != Tier::everyday && it->second.tier != Tier::chapter;
  }
  return familyOf(day) != Family::deck;
}

}  // namespace

// The slot holds one of two types. Day 100 gets its signature, while day 200 gets Family::hundreds
// and leaves the look to be chosen from that family; both have the hundred tier.
Resolved resolve(std::int64_t day) {
  const EmberStage stage = emberStageForDay(day);
  const auto& landmarks = signatures();
  if (const auto it = landmarks.find(day); it != landmarks.end()) {
    return Resolved{.day = day, .stage = stage, .tier = it->second.tier, .slot = it->second};
  }
  const Family family = familyOf(day);
  return Resolved{.day = day, .stage = stage, .tier = tier(family), .slot = family};
}

std::vector<std::string_view> available(Family family, EmberStage stage) {
  std::vector<std::string_view> ids;
  if (family == Family::deck) {
    for (const Trick& trick : deck) {
      // Tricks from lower stages stay available, since the unlock only has to be at or below the
      // given stage. The stage plays no part for the other families.
      if (stageNumber(trick.unlock) <= stageNumber(stage)) ids.push_back(trick.id);
    }
    return ids;
  }
  const auto& table = looks();
  if (const auto it = table.find(family); it != table.end()) {
    for (const Look& look : it->second) ids.push_back(look.id);
  }
  return ids;
}

// Searches back from the newest day and stops before the day already seen. From 5 through 12 it
// passes 12 and 11 and returns 10; from 5 through 9 it finds nothing notable, as 7 is a chapter,
// and returns 9. With no earlier day, or no gap, the newest day is the answer.
std::int64_t catchUp(std::optional<std::int64_t> since, std::int64_t through) {
  if (!since || *since >= through - 1) return through;
  // Days count from 1, so a negative start is raised to 0 and the loop ends after day 1.
  const std::int64_t floor = std::max<std::int64_t>(*since, 0);
  for (std::int64_t day = through; day > floor; --day) {
    if (isNotable(day)) return day;
  }
  return through;
}

// Positions run from 0 to 6, with weekday 2 at 0 and weekday 1 at 6. If today is 4 and the streak
// began 3 days ago, from is 1; if it began 10 days ago the difference is negative and from becomes
// 0, the start of the week. An unknown weekday is treated as 1.
Week week(platform::Date streakStart, platform::Date now, const platform::Calendar& calendar) {
  const int weekday = calendar.weekday(now).value_or(1);
  const int today = (weekday + 5) % 7;
  std::int64_t days = calendar.daysBetween(streakStart, now).value_or(0);
  // A start later than now counts as today, which keeps from at or below today.
  if (days < 1) days = 0;
  const std::int64_t from = today - days;
  return Week{.today = today, .from = from <= 0 ? 0 : static_cast<int>(from)};
}

}  // namespace EmberDays

void to_json(platform::json::Json& out, const EmberScene& value) {
  namespace json = platform::json;
  out = json::Json::object();
  json::write(out, "day", value.day);
  json::write(out, "id", value.id);
  json::write(out, "name", value.name);
  // The tier is stored as its word, so reordering the enum does not change the meaning of stored
  // scenes.
  json::write(out, "tier", std::string(platform::rawValue(value.tier)));
  json::write(out, "stage", value.stage);
}

void from_json(const platform::json::Json& in, EmberScene& value) {
  namespace json = platform::json;
  json::requireObject(in, "scene");
  value.day = json::read<std::int64_t>(in, "day");
  value.id = json::read<std::string>(in, "id");
  value.name = json::read<std::string>(in, "name");
  value.tier = readWord<EmberDays::Tier>(in, "tier");
  value.stage = json::read<EmberStage>(in, "stage");
}

namespace EmberCatalogue {

// Holds the same eight names as the groups in places(), so a place that is added or renamed has to
// change in both.
const std::array<std::string_view, 8> order = {"head", "eyes", "neck",   "back",
                                               "hold", "aura", "colour", "trick"};

// The groups are written place by place for easy editing and turned into an item-to-place map on
// the first call. The views point at string literals, so they stay valid after the local groups
// are gone. An item listed under two places would keep the first, because emplace does not
// overwrite.
const std::map<std::string_view, std::string_view>& places() {
  static const std::map<std::string_view, std::string_view> table = [] {
    const std::pair<std::string_view, std::vector<std::string_view>> groups[] = {
        {"head",
         {"bowtie", "hibiscus", "starclip", "cap", "headphones", "flowercrown", "bandana", "crown",
          "partyhat", "beanie"}},
        {"eyes", {"glasses", "shades", "heartglasses", "starglasses", "monocle", "pixelshades"}},
        {"neck", {"scarf", "knitscarf", "marigold", "medal"}},
        {"back", {"cape", "trailpack"}},
        {"hold",
         {"balloon", "marshmallow", "cocoa", "sprout", "lantern", "diya", "sparkler", "umbrella"}},
        {"aura",
         {"aura", "fireflies", "bubbles", "notes", "petals", "snow", "rangoli", "constellation"}},
        {"colour",
         {"grape", "mint", "sky", "sunset", "midnight", "lime", "sakura", "aurora", "holi",
          "golden"}},
        {"trick", {"hop", "peekaboo", "twirl", "stretch", "bounce", "heartpuff", "juggle"}},
    };
    std::map<std::string_view, std::string_view> out;
    for (const auto& [place, items] : groups) {
      for (const auto item : items) out.emplace(item, place);
    }
    return out;
  }();
  return table;
}

bool canDraw(std::string_view item) { return places().count(item) > 0; }

std::optional<std::string_view> place(std::string_view item) {
  const auto& table = places();
  const auto it = table.find(item);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace EmberCatalogue

}  // namespace MarvaneCore
