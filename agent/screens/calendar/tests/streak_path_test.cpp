// The streak path view: its height and width state, links by run, best run and days ahead,
// the band and its title, today's ring and glow, the waiting stone, labels placed by rank
// without crowding, the mascot's place, right to left, and what assistive technologies read.

#include "agent/screens/calendar/streak_path.hpp"

#include <gtest/gtest.h>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using Kind = MVRibbonMark::Kind;
using Tone = MVRibbonLabel::Tone;
using calendar_testing::fillsOf;
using calendar_testing::strokesOf;

std::vector<MVRibbonMark> kept(int days) {
  return std::vector<MVRibbonMark>(static_cast<std::size_t>(days), MVRibbonMark::of(Kind::kept));
}

struct StreakPathTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(const MVWidePath& path, ui::testkit::ShowOptions o = {.size = {960, 900}}) {
    ui::Harness h = f.show(ui::View(path).frame(960, std::nullopt).accessibilityIdentifier("path"),
                           std::move(o));
    h.update();
    h.update();  // the measured width settles the height
    return h;
  }
};

TEST_F(StreakPathTest, WithoutMarksNothingIsDrawnAndTheHeightLeavesRoomForOneRow) {
  for (const auto& [ember, height] :
       {std::pair{std::optional<int>{}, 102.0}, std::pair{std::optional<int>{5}, 138.0}}) {
    auto h = show({.emberDay = ember, .summary = "None yet", .ember = ui::Text("M")});
    EXPECT_EQ(h.get(ui::Query::testId("path")).frame().height, height);
    EXPECT_TRUE(fillsOf(h, "#7DB82F").empty());
    EXPECT_EQ(h.count(ui::Query::text("M")), 0u);
    EXPECT_EQ(h.accessibilityTree().children.at(0).label, "None yet");
  }
}

TEST_F(StreakPathTest, TheHeightFollowsTheMeasuredWidth) {
  // 30 days with the mascot: 2 rows at 960 points, 3 rows at 700.
  for (const auto& [width, height] :
       {std::pair{960.0, 150 + 62 + 44 + 32.0}, std::pair{700.0, 438.0}}) {
    ui::Harness h =
        f.show(ui::View(MVWidePath{.marks = kept(30), .emberDay = 3, .ember = ui::Text("M")})
                   .frame(width, std::nullopt)
                   .accessibilityIdentifier("path"),
               {.size = {960, 900}});
    h.update();
    h.update();
    EXPECT_EQ(h.get(ui::Query::testId("path")).frame().height, height) << width;
  }
}

TEST_F(StreakPathTest, LinksAreGoldOnTheBestRunLeafOnARunAndDottedTowardsDaysAhead) {
  std::vector<MVRibbonMark> marks = kept(10);
  marks[8] = marks[9] = MVRibbonMark::of(Kind::ahead);
  auto h = show({.marks = marks,
                 .runs = {MVClosedRange(1, 5), MVClosedRange(7, 7)},
                 .best = MVClosedRange(3, 6)});
  EXPECT_EQ(strokesOf(h, "#FFC53D").size(), 3u);  // 3→4, 4→5, 5→6, though a run covers two
  EXPECT_EQ(strokesOf(h, "#7DB82F").size(), 2u);  // 1→2, 2→3
  EXPECT_EQ(strokesOf(h, "#C7C4D3").size(), 2u);  // 8→9, 9→10
  EXPECT_EQ(strokesOf(h, "#DBD8E6").size(), 2u);  // 6→7, 7→8: a one-day run colours nothing
}

TEST_F(StreakPathTest, TheBandCoversTheDaysInTheRowOfItsLastDay) {
  struct Row {
    MVClosedRange band;
    int firstDay, lastDay;  // the band's stones in the last day's row
  };
  const MVWidePathLayout l(20, MVWidePathLayout::Ember::none, 960);  // 2 rows of 10
  const Row rows[] = {{MVClosedRange(12, 16), 12, 16}, {MVClosedRange(8, 13), 11, 13}};
  for (const Row& r : rows) {
    auto h = show({.marks = kept(20), .band = r.band, .bandLabel = "Week"});
    const auto bands = fillsOf(h, "#E8E6F0");
    ASSERT_EQ(bands.size(), 1u);
    const double lo = std::min(l.origin(r.firstDay).x, l.origin(r.lastDay).x);
    const double hi = std::max(l.origin(r.firstDay).x, l.origin(r.lastDay).x);
    EXPECT_NEAR(bands[0].x, lo - 12, 1e-6);
    EXPECT_NEAR(bands[0].width, hi - lo + 44 + 24, 1e-6);
    EXPECT_NEAR(bands[0].y, l.origin(r.lastDay).y - 12, 1e-6);
    EXPECT_EQ(calendar_testing::textsReading(h, "WEEK"), 1u);
  }
  for (const auto& band : {MVClosedRange(0, 3), MVClosedRange(18, 21)}) {
    auto h = show({.marks = kept(20), .band = band, .bandLabel = "Week"});
    EXPECT_TRUE(fillsOf(h, "#E8E6F0").empty());
    EXPECT_EQ(calendar_testing::textsReading(h, "WEEK"), 0u);
  }
}

TEST_F(StreakPathTest, TodayGetsTheRingTheGlowAndItsStyleAndOnlyTheFirstCounts) {
  std::vector<MVRibbonMark> marks = kept(6);
  marks[2] = MVRibbonMark::today(false);
  marks[3] = MVRibbonMark::today(true);
  marks[4] = MVRibbonMark::of(Kind::ahead);
  auto h = show({.marks = marks, .emberDay = 5});
  EXPECT_EQ(fillsOf(h, "#A08CF3").size(), 2u);  // the first today's face, and the second's
  EXPECT_TRUE(fillsOf(h, "#E7E1FD").empty());   // day 5 stays a plain ahead stone
  EXPECT_EQ(fillsOf(h, "#E8E6F0").size(), 1u);  // its face
  const MVWidePathLayout l(6, MVWidePathLayout::Ember::standing, 960);
  const auto rings = strokesOf(h, "#A08CF373");  // brand at 45 %
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_NEAR(rings[0].x, l.origin(3).x - 5, 1e-6);  // 5 points round day 3

  marks[2] = marks[3] = MVRibbonMark::of(Kind::kept);
  auto waiting = show({.marks = marks, .emberDay = 5});
  EXPECT_EQ(fillsOf(waiting, "#E7E1FD").size(), 1u);     // day 5 waits for the mascot
  EXPECT_EQ(strokesOf(waiting, "#A08CF3").size(), 1u);   // its ring
  EXPECT_TRUE(strokesOf(waiting, "#A08CF373").empty());  // no today ring
}

TEST_F(StreakPathTest, LabelsAreRankedPulledInsideAndDroppedWhenCrowded) {
  // A dense path: day 2's label would stand within 8 points of day 1's.
  std::vector<MVRibbonLabel> labels{{.day = 2, .text = "Second day", .tone = Tone::quiet},
                                    {.day = 1, .text = "First day", .tone = Tone::quiet},
                                    {.day = 60, .text = "Last", .tone = Tone::done},
                                    {.day = 0, .text = "Nowhere", .tone = Tone::quiet}};
  MVWidePath path{.marks = kept(60), .labels = labels};
  const auto order = path.labelsInOrder();
  EXPECT_EQ(order[0].text, "First day");
  EXPECT_EQ(order[1].text, "Last");
  auto h = show(path);
  EXPECT_EQ(calendar_testing::textsReading(h, "First day"), 1u);
  EXPECT_EQ(calendar_testing::textsReading(h, "Second day"), 0u);
  EXPECT_EQ(calendar_testing::textsReading(h, "Nowhere"), 0u);
  EXPECT_GE(calendar_testing::drawnText(h, "First day").x, 0);
  // Today's label comes first, whatever its tone.
  path.marks[29] = MVRibbonMark::today(true);
  path.labels.push_back({.day = 30, .text = "Now", .tone = Tone::quiet});
  EXPECT_EQ(path.labelsInOrder()[0].text, "Now");
}

TEST_F(StreakPathTest, TheMascotStandsOnItsStoneHeldInsideTheView) {
  const MVWidePathLayout l(7, MVWidePathLayout::Ember::standing, 960);
  auto h = show({.marks = kept(7), .emberDay = 1, .summary = "7", .ember = ui::Text("M")});
  const ui::Rect m = calendar_testing::drawnText(h, "M");
  EXPECT_GE(m.x, 0);
  EXPECT_LT(m.x, 52);
  auto beyond = show({.marks = kept(7), .emberDay = 8, .ember = ui::Text("M")});
  EXPECT_EQ(calendar_testing::textsReading(beyond, "M"), 0u);
  EXPECT_GT(l.origin(1).y, 57 - 6);  // room above the first row for the large mascot
}

TEST_F(StreakPathTest, RightToLeftDrawsTheSameTrail) {
  const MVWidePath path{.marks = kept(12), .best = MVClosedRange(2, 5), .emberDay = 4};
  auto ltr = show(path);
  auto rtl = show(path, {.size = {960, 900}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(fillsOf(ltr, "#7DB82F"), fillsOf(rtl, "#7DB82F"));
  EXPECT_EQ(strokesOf(ltr, "#FFC53D"), strokesOf(rtl, "#FFC53D"));
}

TEST_F(StreakPathTest, AssistiveTechnologiesReadTheSummaryAndOneElementPerDayLabel) {
  auto none = show({.marks = kept(3), .summary = "3 days"});
  ASSERT_EQ(none.accessibilityTree().children.size(), 1u);
  EXPECT_TRUE(none.accessibilityTree().children[0].children.empty());
  auto some =
      show({.marks = kept(3), .summary = "3 days", .dayLabels = {"Day 1 kept", "Day 2 kept"}});
  const auto& e = some.accessibilityTree().children.at(0);
  EXPECT_EQ(e.label, "3 days");
  ASSERT_EQ(e.children.size(), 2u);
  EXPECT_EQ(e.children[1].label, "Day 2 kept");
}

TEST_F(StreakPathTest, TheDarkAppearanceDrawsItsOwnStoneColours) {
  std::vector<MVRibbonMark> marks{MVRibbonMark::of(Kind::seed), MVRibbonMark::of(Kind::ahead),
                                  MVRibbonMark::of(Kind::missed)};
  auto h = show({.marks = marks}, {.size = {960, 900}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(fillsOf(h, "#3A2E26").size(), 1u);    // the seed's face
  EXPECT_EQ(fillsOf(h, "#2E2E32").size(), 1u);    // the ahead face
  EXPECT_EQ(strokesOf(h, "#3A3940").size(), 1u);  // the missed outline (the links are dotted)
}

}  // namespace
}  // namespace MarvaneCalendar
