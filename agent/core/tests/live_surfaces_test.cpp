#include "agent/core/live_surfaces.hpp"

#include <gtest/gtest.h>

#include "agent/core/app_group.hpp"
#include "agent/core/surface_link.hpp"
#include "agent/core/tests/core_fixture.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using platform::Calendar;
using platform::Date;
namespace json = platform::json;

// 2025-03-14T00:00:00Z.
constexpr double kMidnight = 1741910400;
Date surfaceHour(double hours) { return Date(kMidnight + hours * 3600); }

WidgetFacts sleeper(int from, int to) {
  WidgetFacts facts = WidgetFacts::empty;
  facts.started = facts.protectionOn = facts.powerGranted = facts.sleepOn = true;
  facts.sleepFrom = from;
  facts.sleepTo = to;
  return facts;
}

TEST(KeyLiveState, ShowingUntilItHides) {
  const KeyLiveState state{"1234", Date(100)};
  EXPECT_TRUE(state.isShowing(Date(99)));
  EXPECT_FALSE(state.isShowing(Date(100)));
  const auto bytes = json::encode(state);
  EXPECT_EQ(json::decode<KeyLiveState>(bytes), state);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"({"code":"1234","hidesAt":100000})");
  EXPECT_EQ(json::dump(json::toJson(KeyActivityAttributes{})), "{}");
  EXPECT_TRUE(json::decode<KeyActivityAttributes>(platform::Bytes{'7'}));
  const std::string missing = R"({"code":"1"})";
  EXPECT_FALSE(json::decode<KeyLiveState>(platform::Bytes(missing.begin(), missing.end())));
}

TEST(LiveSurfaceState, TimesArtAndCoding) {
  const LiveSurfaceState hour{Date(0), Date(3600), false, EmberStage::flame};
  EXPECT_TRUE(hour.isLong());
  EXPECT_FALSE((LiveSurfaceState{Date(0), Date(3599), false, EmberStage::flame}.isLong()));
  EXPECT_TRUE(hour.isOver(Date(3600)));
  EXPECT_FALSE(hour.isOver(Date(3599.5)));
  EXPECT_EQ(hour.artName(LiveSurface::sleep, false), "EmberLiveSleepy3");
  EXPECT_EQ(hour.artName(LiveSurface::sleep, true), "EmberLive3");
  EXPECT_EQ(hour.artName(LiveSurface::sos, false), "EmberLive3");
  EXPECT_EQ(json::decode<LiveSurfaceState>(json::encode(hour)), hour);
  for (const char* bad : {R"({"from":0,"until":1,"locked":true,"stage":9})",
                          R"({"from":0,"until":1,"stage":1})", R"({"surface":"SOS"})"}) {
    const std::string text(bad);
    EXPECT_FALSE(json::decode<LiveSurfaceState>(platform::Bytes(text.begin(), text.end()))) << bad;
  }
  const auto attributes = json::encode(MarvaneActivityAttributes{LiveSurface::sleep});
  EXPECT_EQ(std::string(attributes.begin(), attributes.end()), R"({"surface":"sleep"})");
  const std::string badSurface = R"({"surface":"nap"})";
  EXPECT_FALSE(json::decode<MarvaneActivityAttributes>(
      platform::Bytes(badSurface.begin(), badSurface.end())));
}

TEST(LiveSurfacePlan, SosCopiesItsRecord) {
  EXPECT_FALSE(LiveSurfacePlan::sos(std::nullopt, EmberStage::sun));
  const auto state =
      LiveSurfacePlan::sos(LiveSurfacePlan::SOS{Date(5), Date(9), false}, EmberStage::sun);
  EXPECT_EQ(state, (LiveSurfaceState{Date(5), Date(9), false, EmberStage::sun}));
}

TEST(LiveSurfacePlan, SleepWindows) {
  const Calendar utc = Calendar::utc();
  struct Case {
    int from, to;
    double now, start, end;
  };
  const Case cases[] = {
      {1320, 420, 23.5, 22, 31}, {1320, 420, 6, -2, 7}, {1320, 420, 12, 22, 31},
      {60, 300, 3, 1, 5},        {60, 300, 5, 25, 29},
  };
  for (const auto& c : cases) {
    const auto state = LiveSurfacePlan::sleep(sleeper(c.from, c.to), surfaceHour(c.now), utc);
    ASSERT_TRUE(state) << c.now;
    EXPECT_EQ(state->from, surfaceHour(c.start)) << c.now;
    EXPECT_EQ(state->until, surfaceHour(c.end)) << c.now;
    EXPECT_TRUE(state->locked);
    EXPECT_EQ(state->stage, EmberStage::spark);
  }
}

TEST(LiveSurfacePlan, SleepNeedsEverythingOn) {
  const Calendar utc = Calendar::utc();
  EXPECT_FALSE(LiveSurfacePlan::sleep(sleeper(60, 60), surfaceHour(3), utc));
  for (bool WidgetFacts::*flag : {&WidgetFacts::started, &WidgetFacts::protectionOn,
                                  &WidgetFacts::powerGranted, &WidgetFacts::sleepOn}) {
    WidgetFacts facts = sleeper(60, 300);
    facts.*flag = false;
    EXPECT_FALSE(LiveSurfacePlan::sleep(facts, surfaceHour(3), utc));
  }
  WidgetFacts streak = sleeper(1320, 420);
  streak.streakStart = surfaceHour(22 - 10 * 24);
  EXPECT_EQ(LiveSurfacePlan::sleep(streak, surfaceHour(12), utc)->stage, EmberStage::glow);
}

TEST(LiveSurfacePlan, LastOccurrence) {
  const Calendar utc = Calendar::utc();
  EXPECT_EQ(LiveSurfacePlan::lastOccurrence(1320, surfaceHour(23), utc), surfaceHour(22));
  EXPECT_EQ(LiveSurfacePlan::lastOccurrence(1320, surfaceHour(21), utc), surfaceHour(-2));
  EXPECT_EQ(LiveSurfacePlan::lastOccurrence(1320, surfaceHour(22), utc), surfaceHour(22));
  // In Berlin 02:30 is skipped on 2025-03-30: the surface starts surfaceHour 03:00 local.
  const Calendar berlin("Europe/Berlin");
  EXPECT_EQ(LiveSurfacePlan::lastOccurrence(150, Date(1743300000), berlin), Date(1743296400));
}

TEST(SurfaceLinks, AskingForSosIsTakenOnce) {
  testing::TemporaryHome home;
  std::vector<std::string> posted;
  SurfaceLinks::askForSOS(home.paths, Date(1000),
                          [&](std::string_view name) { posted.emplace_back(name); });
  EXPECT_EQ(posted, std::vector<std::string>{"in.corvella.marvane.sos.requested"});
  EXPECT_TRUE(SOSAsk::take(home.paths, Date(1100)));
  EXPECT_FALSE(SOSAsk::take(home.paths, Date(1100)));
}

}  // namespace
}  // namespace MarvaneCore
