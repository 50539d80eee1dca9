// Where the challenge path puts a day's stone, label and mascot.

#include "agent/kit/challenge/path_geometry.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace MarvaneDesign {
namespace {

namespace G = MVPathGeometry;

// The expected positions fit 195 + 68·sin(0.8·(day − 1)), where 195 is half of the 390 width: day
// 2 gives 195 + 68·0.7174 = 243.78.
TEST(PathGeometryTest, StonesSwingAboutTheMiddle) {
  struct Case {
    int day;
    double x;
  };
  const Case cases[] = {{1, 195}, {2, 243.78}, {3, 262.97}, {5, 191.03}, {7, 127.26}};
  for (const Case& c : cases) EXPECT_NEAR(G::stoneX(c.day, 390), c.x, 0.005) << c.day;
  // Taking 1 from INT_MIN would overflow an int, so the extreme days check that the swing stays
  // finite and within −1 to 1.
  for (const int day : {INT_MIN, INT_MIN + 1, -5, 0, INT_MAX}) {
    const double s = G::swing(day);
    EXPECT_TRUE(std::isfinite(s) && s >= -1 && s <= 1) << day;
  }
  // The label goes opposite the swing: day 3 swings right and gets −1, day 6 swings left and gets
  // 1. Day 1 has no swing and counts as 1.
  EXPECT_EQ(G::labelSide(G::swing(1)), 1);
  EXPECT_EQ(G::labelSide(G::swing(3)), -1);
  EXPECT_EQ(G::labelSide(G::swing(6)), 1);
}

TEST(PathGeometryTest, NeighboursOfTheLimitDaysStayOnThePath) {
  EXPECT_NEAR(G::neighbourStoneX(3, -1, 390), G::stoneX(2, 390), 1e-9);
  EXPECT_NEAR(G::neighbourStoneX(3, 1, 390), G::stoneX(4, 390), 1e-9);
  // One step past either limit has no int value, yet the neighbour must still land within 68 of
  // the middle.
  for (const int day : {INT_MIN, INT_MAX})
    for (const int offset : {-1, 1}) {
      const double x = G::neighbourStoneX(day, offset, 390);
      EXPECT_TRUE(std::isfinite(x) && x >= 195 - 68 && x <= 195 + 68) << day << " " << offset;
    }
}

TEST(PathGeometryTest, StoneSizesByRoleAndDay) {
  struct Case {
    bool today;
    MVStoneRole role;
    ui::Size size;
  };
  // Today and the finish take the largest size whatever else holds, so today's landmark is 64 × 60
  // rather than 60 × 56.
  const Case cases[] = {{true, MVStoneRole::day, {64, 60}},
                        {false, MVStoneRole::finish, {64, 60}},
                        {true, MVStoneRole::landmark, {64, 60}},
                        {false, MVStoneRole::landmark, {60, 56}},
                        {false, MVStoneRole::day, {52, 48}}};
  for (const Case& c : cases) EXPECT_EQ(G::stoneSize({.today = c.today}, c.role), c.size);
}

TEST(PathGeometryTest, TheMascotStandsOnTheMiddlesSideAndRisesAboveItsRow) {
  const ui::Point three = G::emberOrigin(3, {}, MVStoneRole::day, 390);
  // Day 3 lies right of the middle, so the mascot goes left: half the 52-wide stone, a gap of 6,
  // then 84 back to its own left edge.
  EXPECT_NEAR(three.x, G::stoneX(3, 390) - 26 - 6 - 84, 1e-9);
  EXPECT_EQ(three.y, -51);
  const ui::Point six = G::emberOrigin(6, {}, MVStoneRole::day, 390);
  EXPECT_LT(G::swing(6), 0);
  EXPECT_NEAR(six.x, G::stoneX(6, 390) + 26 + 6, 1e-9);
  // The y values fit half the stone's height less 75: 30 − 75 = −45 for the largest stones, 28 −
  // 75 = −47 for a landmark and 24 − 75 = −51 for a plain day.
  EXPECT_EQ(G::emberOrigin(4, {.today = true}, MVStoneRole::day, 390).y, -45);
  EXPECT_EQ(G::emberOrigin(4, {}, MVStoneRole::finish, 390).y, -45);
  EXPECT_EQ(G::emberOrigin(4, {}, MVStoneRole::landmark, 390).y, -47);
}

}  // namespace
}  // namespace MarvaneDesign
