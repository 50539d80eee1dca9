#include "agent/core/ember_days.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using EmberDays::Family;
using EmberDays::Tier;

TEST(EmberDays, ResolveLandmarksAndFamilies) {
  struct Case {
    std::int64_t day;
    EmberDays::Slot slot;
    Tier tier;
    EmberStage stage;
  };
  const Case cases[] = {
      {1, EmberDays::Signature{"firstlight", "First light", Tier::chapter}, Tier::chapter,
       EmberStage::flicker},
      {50, EmberDays::Signature{"fifty", "Half century", Tier::big}, Tier::big, EmberStage::blaze},
      {150, Family::bigday, Tier::big, EmberStage::beacon},
      {200, Family::hundreds, Tier::hundred, EmberStage::sun},
      {730, Family::year, Tier::year, EmberStage::starfire},
      {1000, EmberDays::Signature{"thousand", "Thousand", Tier::legendary}, Tier::legendary,
       EmberStage::starfire},
      {2000, Family::thousands, Tier::legendary, EmberStage::starfire},
      {3650, Family::year, Tier::year, EmberStage::starfire},
      {11, Family::deck, Tier::everyday, EmberStage::glow},
      {0, Family::thousands, Tier::legendary, EmberStage::spark},
  };
  for (const auto& c : cases) {
    const auto resolved = EmberDays::resolve(c.day);
    EXPECT_EQ(resolved.slot, c.slot) << c.day;
    EXPECT_EQ(resolved.tier, c.tier) << c.day;
    EXPECT_EQ(resolved.stage, c.stage) << c.day;
    EXPECT_EQ(resolved.day, c.day);
  }
  EXPECT_EQ(EmberDays::signatures().size(), 19u);
}

TEST(EmberDays, AvailableScenes) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(EmberDays::available(Family::deck, EmberStage::spark), V{});
  EXPECT_EQ(EmberDays::available(Family::deck, EmberStage::flicker),
            (V{"stretch", "hiccup", "juggle", "peekaboo"}));
  EXPECT_EQ(EmberDays::available(Family::deck, EmberStage::glow).size(), 6u);
  EXPECT_EQ(EmberDays::available(Family::deck, EmberStage::starfire).size(), 15u);
  EXPECT_EQ(EmberDays::available(Family::year, EmberStage::spark), V{"orbit"});
  EXPECT_EQ(EmberDays::available(Family::bigday, EmberStage::spark),
            (V{"rocket", "spin", "fountain"}));
}

TEST(EmberDays, CatchUpPicksTheLastNotableDayMissed) {
  struct Case {
    std::optional<std::int64_t> since;
    std::int64_t through;
    std::int64_t day;
  };
  const Case cases[] = {
      {3, 12, 10},     {40, 58, 50},           {6, 9, 9},       {100, 110, 110},
      {10, 11, 11},    {std::nullopt, 12, 12}, {-4, 3, 3},      {0, 6, 5},
      {600, 800, 800}, {600, 799, 750},        {720, 740, 730}, {12, 12, 12},
      {20, 25, 21},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EmberDays::catchUp(c.since, c.through), c.day)
        << c.since.value_or(-999) << " " << c.through;
  }
}

TEST(EmberDays, WeekPositionsAcrossTimeZones) {
  const platform::Calendar utc = platform::Calendar::utc();
  const platform::Date thursdayNoon(1741262400);  // 2025-03-06T12:00Z, a Thursday
  EXPECT_EQ(EmberDays::week(thursdayNoon.adding(-3 * 86400), thursdayNoon, utc),
            (EmberDays::Week{3, 0}));
  EXPECT_EQ(EmberDays::week(thursdayNoon.adding(-3600), thursdayNoon, utc),
            (EmberDays::Week{3, 3}));
  EXPECT_EQ(EmberDays::week(thursdayNoon.adding(-86400), thursdayNoon, utc),
            (EmberDays::Week{3, 2}));
  EXPECT_EQ(EmberDays::week(thursdayNoon, thursdayNoon.adding(3 * 86400), utc).today, 6);
  // The same moment is already Friday in Auckland.
  EXPECT_EQ(EmberDays::week(thursdayNoon, thursdayNoon, platform::Calendar("Pacific/Auckland")),
            (EmberDays::Week{4, 4}));
  // A start in the future counts as today.
  EXPECT_EQ(EmberDays::week(thursdayNoon.adding(5 * 86400), thursdayNoon, utc),
            (EmberDays::Week{3, 3}));
}

TEST(EmberScene, CodedWithItsFiveKeys) {
  const EmberScene scene{.day = 150,
                         .id = "bigday.rocket",
                         .name = "Rocket",
                         .tier = Tier::big,
                         .stage = EmberStage::beacon};
  const auto json = platform::json::toJson(scene);
  EXPECT_EQ(platform::json::dump(json),
            R"({"day":150,"id":"bigday.rocket","name":"Rocket","stage":6,"tier":"big"})");
  EXPECT_EQ(platform::json::get<EmberScene>(json), scene);
  for (const char* bad : {R"({"day":1,"id":"a","name":"b","tier":"Big","stage":1})",
                          R"({"day":1,"id":"a","name":"b","tier":"big","stage":9})",
                          R"({"day":1,"id":"a","name":"b","tier":"big"})"}) {
    const std::string text(bad);
    EXPECT_FALSE(platform::json::decode<EmberScene>(platform::Bytes(text.begin(), text.end())))
        << bad;
  }
}

TEST(EmberCatalogue, PlacesOfItems) {
  EXPECT_EQ(EmberCatalogue::places().size(), 55u);
  EXPECT_EQ(EmberCatalogue::place("shades"), "eyes");
  EXPECT_EQ(EmberCatalogue::place("crown"), "head");
  EXPECT_EQ(EmberCatalogue::place("jetpack"), std::nullopt);
  EXPECT_FALSE(EmberCatalogue::canDraw("jetpack"));
  EXPECT_TRUE(EmberCatalogue::canDraw("juggle"));
  EXPECT_EQ(EmberCatalogue::order.front(), "head");
  EXPECT_EQ(EmberCatalogue::order.back(), "trick");
}

}  // namespace
}  // namespace MarvaneCore
