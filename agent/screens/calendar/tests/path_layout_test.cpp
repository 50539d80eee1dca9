// The streak path's geometry: size classes, the search for rows that fit the width (long
// streaks included), stone places along the snaking rows, and the links between them.

#include "agent/screens/calendar/path_layout.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneCalendar {
namespace {

using Ember = MVWidePathLayout::Ember;

TEST(PathLayout, RowsAreAddedUntilTheStonesOfARowStandApart) {
  struct Row {
    int count;
    Ember ember;
    double width;
    double stone;
    int rows, perRow;
    double step, lead, top, height;
  };
  const Row rows[] = {
      {7, Ember::none, 960, 44, 1, 7, 916.0 / 6, 0, 26, 102},
      {30, Ember::none, 960, 44, 2, 15, 835.0 / 14, 0, 26, 252},
      {30, Ember::standing, 700, 44, 3, 10, 494.0 / 9, 81, 62, 438},
      {41, Ember::none, 960, 34, 3, 14, 802.0 / 13, 62, 26, 316},
      {40, Ember::standing, 960, 44, 3, 14, 58, 81, 62, 438},
      {41, Ember::standing, 960, 34, 3, 14, 802.0 / 13, 62, 52, 342},
      {0, Ember::none, 960, 44, 1, 1, 0, 0, 26, 102},
      {0, Ember::standing, 960, 44, 1, 1, 0, 0, 62, 138},
      {-5, Ember::none, 960, 44, 1, 1, 0, 0, 26, 102},
      {30, Ember::none, 0, 44, 30, 1, 0, 81, 26, 29 * 150 + 26 + 44 + 32},
      {30, Ember::none, std::numeric_limits<double>::quiet_NaN(), 44, 30, 1, 0, 81, 26,
       29 * 150 + 26 + 44 + 32},
  };
  for (const Row& r : rows) {
    const MVWidePathLayout l(r.count, r.ember, r.width);
    EXPECT_EQ(l.stone, r.stone) << r.count << " at " << r.width;
    EXPECT_EQ(l.rows, r.rows) << r.count << " at " << r.width;
    EXPECT_EQ(l.perRow, r.perRow) << r.count << " at " << r.width;
    EXPECT_NEAR(l.step, r.step, 1e-9) << r.count << " at " << r.width;
    EXPECT_EQ(l.lead, r.lead) << r.count << " at " << r.width;
    EXPECT_EQ(l.top, r.top) << r.count << " at " << r.width;
    EXPECT_DOUBLE_EQ(l.height(), r.height) << r.count << " at " << r.width;
  }
}

TEST(PathLayout, ALongStreakKeepsSearchingSoItsStonesDoNotOverlap) {
  // 700 days start at 35 rows of 20, 28.5 points apart for 34-point stones; the search goes
  // on to 54 rows of 13.
  const MVWidePathLayout seven(700, Ember::none, 700);
  EXPECT_EQ(seven.rows, 54);
  EXPECT_EQ(seven.perRow, 13);
  EXPECT_NEAR(seven.step, 542.0 / 12, 1e-9);
  EXPECT_GE(seven.step, seven.stone + 10);
  for (const int count : {581, 1000, 5000}) {
    const MVWidePathLayout l(count, Ember::none, 960);
    EXPECT_GE(l.step, l.stone + 10) << count;
    EXPECT_GE(l.perRow * l.rows, count) << count;
  }
  // The search is still bounded: a narrow width gives up 30 rows past its start.
  const MVWidePathLayout narrow(2000, Ember::none, 200);
  EXPECT_EQ(narrow.rows, 130);
  EXPECT_LT(narrow.step, narrow.stone);
  // A count at the top of the integers lays out without overflow.
  const MVWidePathLayout huge(std::numeric_limits<int>::max(), Ember::none, 960);
  EXPECT_GT(huge.perRow, 1);
}

TEST(PathLayout, StonesSnakeAlongTheRowsAndDaysBelowOneAreDayOne) {
  const MVWidePathLayout seven(7, Ember::none, 960);
  EXPECT_EQ(seven.origin(7), (ui::Point{916, 26}));
  EXPECT_EQ(seven.frame(7), (ui::Rect{916, 26, 44, 44}));
  EXPECT_EQ(seven.origin(0), seven.origin(1));
  EXPECT_EQ(seven.origin(-3), seven.origin(1));
  EXPECT_EQ(seven.slot(-3), (std::pair{0, 0}));

  const MVWidePathLayout thirty(30, Ember::none, 960);
  EXPECT_NEAR(thirty.origin(15).x, 835, 1e-9);  // row 0's right end: width − stone − turn room
  EXPECT_EQ(thirty.origin(30), (ui::Point{0, 176}));
  EXPECT_NEAR(thirty.origin(16).x, 835, 1e-9);  // row 1 starts on the right
  EXPECT_EQ(thirty.center(30), (ui::Point{22, 198}));
  EXPECT_EQ(thirty.slot(16), (std::pair{1, 0}));
}

TEST(PathLayout, LinksAreStraightInARowAndSwingOutwardsBetweenRows) {
  const MVWidePathLayout l(30, Ember::standing, 700);  // 3 rows of 10
  const ui::Path inRow = l.link(3);
  const auto& straight = inRow.elements();
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_EQ(straight[1].op, ui::Path::Op::line);
  EXPECT_EQ(straight[1].p[0], l.center(4));

  const ui::Path turnRight = l.link(10);  // row 0 into row 1, at the right end
  const auto& right = turnRight.elements();
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(right[1].op, ui::Path::Op::cubic);
  EXPECT_DOUBLE_EQ(right[1].p[0].x, l.center(10).x + 93);
  EXPECT_DOUBLE_EQ(right[1].p[1].x, l.center(11).x + 93);
  EXPECT_EQ(right[1].p[2], l.center(11));

  const ui::Path turnLeft = l.link(20);  // row 1 into row 2, at the left end
  const auto& left = turnLeft.elements();
  EXPECT_DOUBLE_EQ(left[1].p[0].x, l.center(20).x - 93);
  EXPECT_LT(l.link(20).bounds().x, l.lead);
}

TEST(PathLayout, TheMascotIsLargeOnLargeStones) {
  EXPECT_EQ(MVWidePathMetrics::emberSize(true), (ui::Size{52, 57}));
  EXPECT_EQ(MVWidePathMetrics::emberSize(false), (ui::Size{42, 46}));
  EXPECT_EQ(MVWidePathMetrics::layout(30, Ember::none, 960),
            MVWidePathLayout(30, Ember::none, 960));
}

}  // namespace
}  // namespace MarvaneCalendar
