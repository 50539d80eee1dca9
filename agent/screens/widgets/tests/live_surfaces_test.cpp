// The live surfaces: the countdown's forms (hours from an hour-long session, zero after the
// end, a tick once over), the bar over at least a second, the still's name, the glyph's look,
// and the banner's pieces while running and once over.

#include <gtest/gtest.h>

#include "agent/screens/widgets/live_banner.hpp"
#include "agent/screens/widgets/live_countdown.hpp"
#include "agent/screens/widgets/live_glyph.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

constexpr platform::Date kFrom{1774785600.0};

LiveSurfaceState session(double seconds, bool locked = false) {
  return {.from = kFrom,
          .until = kFrom.adding(seconds),
          .locked = locked,
          .stage = EmberStage::starfire};
}

TEST(LiveCountdown, HoursShowFromAnHourLongSessionAndZeroAfterTheEnd) {
  const platform::text::Formatters formats;
  struct Row {
    double length, at;
    std::string shown;
  };
  const std::vector<Row> rows{
      {3600, 0, "1:00:00"}, {3600, 3291, "0:05:09"}, {3599, 0, "59:59"},   {3599, 3300, "4:59"},
      {300, 299.5, "0:01"}, {300, 900, "0:00"},      {7509, 0, "2:05:09"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(MVLiveCountdown::shown(session(row.length), kFrom.adding(row.at), formats, "en"),
              row.shown)
        << row.length << " at " << row.at;
  }
  EXPECT_EQ(MVLiveCountdown::shown(session(300), kFrom.adding(60), formats, "ar-EG"),
            "\u0664:\u0660\u0660");
}

TEST(LiveBanner, TheBarRunsOverAtLeastASecond) {
  EXPECT_DOUBLE_EQ(MVLiveBanner::barValue(session(600), kFrom.adding(150)), 0.25);
  EXPECT_DOUBLE_EQ(MVLiveBanner::barValue(session(600), kFrom.adding(-5)), 0);
  EXPECT_DOUBLE_EQ(MVLiveBanner::barValue(session(0), kFrom.adding(0.5)), 0.5);
  EXPECT_DOUBLE_EQ(MVLiveBanner::barValue(session(-60), kFrom.adding(9)), 1);
}

struct LiveBannerTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVLiveWords words{{.locale = "en_US", .calendar = platform::Calendar("Europe/Berlin")}};
};

TEST_F(LiveBannerTest, ARunningBannerCountsDownAndFillsItsBar) {
  ui::Harness h =
      f.show(MVLiveBanner{.surface = LiveSurface::sleep, .state = session(5400), .words = words},
             {.size = {360, 200}});
  EXPECT_EQ(h.count(Query::text("Sleep mode is on")), 1u);
  EXPECT_EQ(h.count(Query::text("Until 3:30\u202fPM. Your apps rest until then.")), 1u);
  EXPECT_EQ(h.count(Query::testId("live.countdown")), 1u);
  EXPECT_EQ(h.count(Query::testId("live.bar")), 1u);
  EXPECT_EQ(h.get(Query::text("Sleep mode is on")).font()->size, 17);
  EXPECT_EQ(h.get(Query::text("Sleep mode is on")).textColor()->hex(), "#FFFFFF");
  EXPECT_EQ(h.get(Query::testId("live.still")).frame().size(), (ui::Size{52, 56}));
}

TEST_F(LiveBannerTest, AnEndedBannerKeepsItsTitleAndLosesItsCountdownAndBar) {
  for (bool locked : {false, true}) {
    ui::Harness h = f.show(MVLiveBanner{.surface = LiveSurface::sos,
                                        .state = session(600, locked),
                                        .over = true,
                                        .words = words},
                           {.size = {360, 200}});
    EXPECT_EQ(h.count(Query::text("Urge SOS is on")), 1u);
    EXPECT_EQ(h.count(Query::text("Time\u2019s up. Back to the room")), 1u);
    EXPECT_EQ(h.count(Query::testId("live.countdown")), 0u);
    EXPECT_EQ(h.count(Query::testId("live.bar")), 0u);
  }
  EXPECT_EQ(session(600).artName(LiveSurface::sleep, true), "EmberLive8");
  EXPECT_EQ(session(600).artName(LiveSurface::sleep, false), "EmberLiveSleepy8");
}

TEST_F(LiveBannerTest, TheGlyphIsAGoldMoonForSleepAndACoralHandForSOS) {
  ui::Harness moon = f.show(MVLiveGlyph{.surface = LiveSurface::sleep, .size = 15});
  std::vector<std::string> symbols;
  for (const ui::DisplayItem& item : moon.displayList())
    if (const auto* symbol = std::get_if<ui::SymbolItem>(&item.content))
      symbols.push_back(symbol->name + " " + symbol->color.hex());
  EXPECT_EQ(symbols, (std::vector<std::string>{"moon.fill #FFD76A"}));
  ui::Harness hand = f.show(ui::View(MVLiveGlyph{.surface = LiveSurface::sos, .size = 15})
                                .accessibilityIdentifier("glyph"));
  EXPECT_EQ(hand.get(Query::testId("glyph")).frame().size(), (ui::Size{15, 15}));
  EXPECT_EQ(ui::solidColor(hand.get(Query::testId("glyph")).stroke()->paint)->hex(), "#FF8A8F");
}

}  // namespace
}  // namespace MarvaneWidgets
