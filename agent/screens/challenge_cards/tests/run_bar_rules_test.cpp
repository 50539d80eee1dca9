// The run bar's day roles and the geometry of its two forms.

#include "agent/screens/challenge_cards/run_bar_rules.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace MarvaneChallengeCards {
namespace {

namespace Bar = RunBarRules;

// Checks the run bar's arithmetic without drawing it: the role of each day, the sizes of separate
// segments, how far a day is revealed, and the spans and markers of the long strip. Days count
// from 1, and most checks feed in values outside the run, which must be held to its bounds or
// dropped.
TEST(RunBarRulesTest, EachDayTakesTheFirstRoleThatHolds) {
  const Bar::Facts facts{.days = 10,
                         .today = 8,
                         .clean = {{1, 4}},
                         .slips = {3, 5},
                         .monthStarts = {},
                         .quietFrom = 5};
  // Day 3 lies in the clean run 1 to 4 but is a slip, and a slip wins. Day 5 is a slip as well,
  // days 6 to 8 are quiet up to today, and 9 and 10 are still to come.
  const Bar::Role expected[] = {
      Bar::Role::clean, Bar::Role::clean, Bar::Role::slip,  Bar::Role::clean, Bar::Role::slip,
      Bar::Role::quiet, Bar::Role::quiet, Bar::Role::quiet, Bar::Role::track, Bar::Role::track};
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(Bar::role(facts, d), expected[d - 1]) << d;
  struct Case {
    int today;
    std::optional<int> quietFrom;
    int day;
    Bar::Role role;
  };
  // Quiet days need a start before today. With today at 40 in a run of 10, day 10 is still quiet;
  // a start on or after today leaves day 7 as track.
  const Case quiet[] = {{0, 2, 3, Bar::Role::track},
                        {40, 8, 10, Bar::Role::quiet},
                        {6, 6, 7, Bar::Role::track},
                        {6, 7, 7, Bar::Role::track},
                        {6, std::nullopt, 6, Bar::Role::track}};
  for (const Case& c : quiet) {
    const Bar::Facts f{.days = 10, .today = c.today, .quietFrom = c.quietFrom};
    EXPECT_EQ(Bar::role(f, c.day), c.role) << c.today << " " << c.day;
  }
}

TEST(RunBarRulesTest, SegmentsUpToAMonthWithTheirWidthAndCorners) {
  struct Case {
    int days;
    bool segmented;
    double width, radius;  // on a 300 × 10 bar
  };
  // Gaps of 2 come off the width first: 14 days leave 300 - 13 × 2 = 274 to share. Zero and
  // negative counts are treated as one day, which fills the bar.
  const Case cases[] = {{0, true, 300, 4},         {-5, true, 300, 4},
                        {14, true, 274.0 / 14, 4}, {15, true, 272.0 / 15, 2},
                        {31, true, 240.0 / 31, 2}, {32, false, 238.0 / 32, 2}};
  for (const Case& c : cases) {
    const Bar::Facts f{.days = c.days};
    EXPECT_EQ(Bar::segmented(f), c.segmented) << c.days;
    EXPECT_DOUBLE_EQ(Bar::segmentWidth(f, 300), c.width) << c.days;
    EXPECT_DOUBLE_EQ(Bar::cornerRadius(f, 10), c.radius) << c.days;
  }
  // The radius is held to half the height, so 4 becomes 3 on a bar 6 high.
  EXPECT_EQ(Bar::cornerRadius({.days = 7}, 6), 3);
  // Thirty gaps of 2 need 60, more than the 20 there are, so the width would come out negative
  // without this floor.
  EXPECT_EQ(Bar::segmentWidth({.days = 31}, 20), 1);  // never thinner than a point
}

TEST(RunBarRulesTest, OnlyCleanDaysFadeInAndABadHookShowsThemFully) {
  const Bar::Facts f{.days = 10, .clean = {{2, 3}}, .slips = {3}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int day;
    std::optional<double> hook;
    double amount;
  };
  // The hook is held to 0 to 1, and a missing or NaN hook gives 1. Day 3 is a slip inside a clean
  // run and still fades; day 5 is in no run and ignores the hook.
  const Case cases[] = {{2, 0.25, 0.25}, {2, -1, 0},    {2, 4, 1},   {2, std::nullopt, 1},
                        {2, nan, 1},     {3, 0.5, 0.5}, {5, 0.25, 1}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Bar::revealAmount(f, c.day, c.hook), c.amount) << c.day;
}

TEST(RunBarRulesTest, MarkersFallOnWeeksBelowFourMonthsAndOnMonthStartsInside) {
  EXPECT_EQ(Bar::markers({.days = 32}), (std::vector<int>{7, 14, 21, 28}));
  EXPECT_EQ(Bar::markers({.days = 120}).back(), 119);
  // From 121 days the weeks give way to month starts. Those at 0, below it, on the last day or
  // beyond are dropped.
  EXPECT_EQ(Bar::markers({.days = 121, .monthStarts = {0, 31, 59, 121, 200, -3, 90}}),
            (std::vector<int>{31, 59, 90}));
}

TEST(RunBarRulesTest, TheLongStripPlacesRunsQuietDaysSlipsAndTheCaret) {
  const Bar::Facts f{.days = 100, .today = 60, .clean = {{1, 20}, {30, 30}}, .quietFrom = 50};
  // One day is 400 / 100 = 4 wide, so days 1 to 20 cover 0 to 80 and day 30 starts at 29 × 4 =
  // 116.
  EXPECT_EQ(Bar::cleanSpan(f, f.clean[0], 400), (Bar::Span{0, 80}));
  EXPECT_EQ(Bar::cleanSpan(f, f.clean[1], 400), (Bar::Span{116, 4}));
  EXPECT_EQ(Bar::cleanSpan(f, f.clean[1], 50), (Bar::Span{14.5, 1}));  // at least a point
  // Starts after day 50, at 50 × 4 = 200, and ends with today at 60 × 4 = 240.
  EXPECT_EQ(Bar::quietSpan(f, 400), (Bar::Span{200, 40}));
  EXPECT_DOUBLE_EQ(Bar::dayMiddle(f, 45, 400), 178);
  const auto tip = Bar::caret(f, 400);
  ASSERT_TRUE(tip);
  // Centred on day 60 at 59.5 × 4 = 238, 6 to each side, with its tip 3 above the strip.
  EXPECT_EQ(*tip, (std::vector<ui::Point>{{232, -11}, {244, -11}, {238, -3}}));
  // Extreme runs are measured in doubles, not in overflowing integers.
  const auto wide = Bar::cleanSpan(f, {INT_MIN, INT_MAX}, 400);
  EXPECT_GT(wide.width, 1e9);
  for (const int today : {0, 101})
    EXPECT_FALSE(Bar::caret({.days = 100, .today = today}, 400)) << today;
  EXPECT_FALSE(Bar::quietSpan({.days = 100, .today = 0, .quietFrom = 0}, 400));
  // Today is held to the last day, so the span ends at 400 and not at 1200.
  EXPECT_EQ(Bar::quietSpan({.days = 100, .today = 300, .quietFrom = 90}, 400),
            (Bar::Span{360, 40}));
}

}  // namespace
}  // namespace MarvaneChallengeCards
