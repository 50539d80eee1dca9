// The stop sheet: its blocks and their spacing, the progress bar clamped (no number is none),
// the rewards each their own row by place, the eyebrow in capitals, the token's colours and
// the reading order.

#include "agent/screens/trail/stop_sheet.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using ui::Query;

MVStopSheet sheetWith(std::vector<MVStopReward> rewards, double progress = 0.42) {
  return {.eyebrow = "Next stop",
          .title = "Day 14",
          .line = "Two weeks without a slip. The badge waits at the end of this stretch.",
          .progress = progress,
          .toGo = "5 days to go",
          .of = "of 14",
          .rewards = std::move(rewards),
          .keepGoing = "Keep going",
          .onKeepGoing = [] {},
          .art = ui::View(ui::Color::black()).frame(64, 64).accessibilityIdentifier("art")};
}

// The bar's fills: its track, then its fill when there is progress.
std::vector<ui::FillItem> barFills(ui::Harness& h) {
  std::vector<ui::FillItem> out;
  for (const auto* item : h.get(Query::testId("stop.bar")).drawn())
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) out.push_back(*fill);
  return out;
}

// The fill's width as a share of the track's.
double barShare(ui::Harness& h) {
  const auto fills = barFills(h);
  if (fills.size() < 2) return 0;
  return fills[1].path.bounds().width / fills[0].path.bounds().width;
}

TEST(StopSheetTest, TheBarIsFilledByProgressClampedWithNoNumberAsNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double progress, share;
  };
  for (const Case& c : {Case{-0.3, 0}, Case{0.42, 0.42}, Case{1.7, 1}, Case{nan, 0}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(sheetWith({}, c.progress), {.size = {390, 800}});
    EXPECT_NEAR(barShare(h), c.share, 1e-9) << c.progress;
    EXPECT_TRUE(h.find(Query::text("5 days to go")).has_value());
  }
}

TEST(StopSheetTest, WithoutRewardsTheButtonFollowsTheProgressAndNoOutlineIsDrawn) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(sheetWith({}), {.size = {390, 800}});
  EXPECT_FALSE(h.find(Query::testId("stop.outline")).has_value());
  const ui::Rect of = h.get(Query::text("of 14")).frame();
  const ui::Rect button = h.get(Query::label("Keep going")).frame();
  // 18 below the progress block, whose last line is its texts.
  EXPECT_NEAR(button.y - (of.y + of.height), 18, 1.5);
}

TEST(StopSheetTest, EachRewardIsARowAndDividersGoOnlyBetweenThem) {
  struct Case {
    std::vector<MVStopReward> rewards;
    std::size_t rows, dividers;
  };
  for (const Case& c :
       {Case{{{"Bronze badge", "For two weeks"}}, 1, 0},
        Case{{{"A", "x"}, {"B", "y"}, {"C", "z"}}, 3, 2},
        // Words that join alike, and words that are the same, still make their own rows.
        Case{{{"ab", "c"}, {"a", "bc"}, {"ab", "c"}}, 3, 2}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(sheetWith(c.rewards), {.size = {390, 1000}});
    EXPECT_EQ(h.count(Query::testId("stop.reward")), c.rows);
    EXPECT_EQ(h.count(Query::testId("stop.divider")), c.dividers);
    EXPECT_TRUE(h.find(Query::testId("stop.outline")).has_value());
  }
}

// A sheet whose rewards the test swaps under it.
struct SwappedRewards {
  std::vector<MVStopReward>* rewards;
  ui::View body(ui::Context&) const { return sheetWith(*rewards); }
};

TEST(StopSheetTest, RewardsAreToldApartByPlaceNotByTheirWordsJoined) {
  // "ab" + "c" and "a" + "bc" join alike: identified by their words joined, the second row
  // would take the first's identity when the list changes.
  std::vector<MVStopReward> rewards{{"ab", "c"}, {"a", "bc"}};
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(SwappedRewards{&rewards}, {.size = {390, 1000}});
  EXPECT_EQ(h.count(Query::testId("stop.reward")), 2u);
  EXPECT_TRUE(h.find(Query::text("ab")).has_value());
  EXPECT_TRUE(h.find(Query::text("bc")).has_value());
  rewards = {{"a", "bc"}};
  h.host().setRoot(ui::testkit::ViewFixture::placed(SwappedRewards{&rewards}));
  EXPECT_EQ(h.count(Query::testId("stop.reward")), 1u);
  EXPECT_FALSE(h.find(Query::text("ab")).has_value());
  EXPECT_TRUE(h.find(Query::text("bc")).has_value());
}

TEST(StopSheetTest, TheEyebrowIsInCapitalsTheTitleAHeaderTheLineAtMost300Wide) {
  for (double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(sheetWith({}), {.size = {390, 1000}, .textScale = scale});
    EXPECT_TRUE(h.find(Query::text("NEXT STOP")).has_value());
    EXPECT_FALSE(h.find(Query::text("Next stop")).has_value());
    EXPECT_TRUE(h.get(Query::text("Day 14")).element().hasTrait(ui::AccessibilityTrait::header));
    const ui::Found line = h.get(Query::text(sheetWith({}).line));
    EXPECT_LE(line.frame().width, 300);
    EXPECT_GT(line.linesShown().size(), 1u);
  }
}

TEST(StopSheetTest, TheTokensColoursPerAppearanceAndTheFillStaysGreen) {
  struct Case {
    ui::ColorScheme scheme;
    const char *face, *ring;
  };
  for (const Case& c : {Case{ui::ColorScheme::light, "#FFF9E6", "#C8BBFF"},
                        Case{ui::ColorScheme::dark, "#202023", "#B3A1FF"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(sheetWith({}), {.size = {390, 800}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::testId("token.face")).fillColor()->hex(), c.face);
    EXPECT_EQ(std::get<ui::RGBA>(h.get(Query::testId("token.ring")).stroke()->paint).hex(), c.ring);
    EXPECT_EQ(h.get(Query::testId("token.face")).frame().size(), ui::Size(112, 112));
    const auto fills = barFills(h);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(std::get<ui::RGBA>(fills[1].paint).hex(), "#7DB82F");
  }
}

TEST(StopSheetTest, TheProgressReadsAsOneElementAndTheButtonRunsItsAction) {
  int kept = 0;
  MVStopSheet sheet = sheetWith({{"Bronze badge", "For two weeks"}});
  sheet.onKeepGoing = [&kept] { ++kept; };
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(sheet, {.size = {390, 900}});
  const auto& progress = h.get(Query::text("5 days to go")).element();
  EXPECT_NE(progress.label.find("of 14"), std::string::npos);
  EXPECT_TRUE(h.tap(Query::label("Keep going")));
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace MarvaneTrail
