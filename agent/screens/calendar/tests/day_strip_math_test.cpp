// The day strip's arithmetic: positions to snapped minutes, the window under a minute, and a
// window end moved without passing the other.

#include "agent/screens/calendar/day_strip_math.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneCalendar {
namespace {

namespace M = MVWideDayStripMath;
using End = M::End;

TEST(DayStripMath, APositionGivesTheSnappedMinuteWithinTheDay) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double x, width;
    int step, want;
  };
  const Row rows[] = {
      {100, 288, 5, 500},              // exactly 100 steps
      {7.5 / 1440 * 288, 288, 5, 10},  // 1.5 steps round away from zero
      {2.4 / 1440 * 288, 288, 5, 0},
      {288, 288, 15, 1440},  // the right edge
      {400, 288, 5, 1440},   // beyond it
      {-20, 288, 5, 0},
      {50, 0, 5, 0},
      {50, -10, 5, 0},
      {50, 1e-300, 5, 1440},  // an infinite ratio is held, not converted
      {-50, 1e-300, 5, 0},
      {nan, 288, 5, 0},
      {inf, 288, 5, 1440},
      {50, nan, 5, 0},
      {50, 288, 0, 0},
      {1e300, 1, 1, 1440},
  };
  for (const Row& r : rows)
    EXPECT_EQ(M::minute(r.x, r.width, r.step), r.want) << r.x << " " << r.width;
}

TEST(DayStripMath, TheFirstWindowWithAHalfOpenPieceHoldsTheMinute) {
  const std::vector<MVDaySpan> two{{540, 720}, {720, 900}};
  EXPECT_EQ(M::window(720, two), 1u);
  EXPECT_EQ(M::window(540, two), 0u);
  EXPECT_EQ(M::window(719, {{540, 720}}), 0u);
  EXPECT_FALSE(M::window(720, {{540, 720}}));
  EXPECT_EQ(M::window(30, {{1320, 60}}), 0u);  // the overnight window's morning piece
  EXPECT_EQ(M::window(1439, {{300, 300}}), 0u);
  EXPECT_FALSE(M::window(1440, {{300, 300}}));
  EXPECT_EQ(M::window(650, {{540, 720}, {600, 900}}), 0u);  // overlaps go to the earlier
  EXPECT_FALSE(M::window(10, {}));
}

TEST(DayStripMath, MovingAnEndKeepsTheEndsApartAndWrapsAtMidnight) {
  struct Row {
    MVDaySpan span;
    End end;
    std::int64_t target;
    MVDaySpan want;
  };
  const Row rows[] = {
      {{540, 720}, End::start, 800, {715, 720}},
      {{540, 720}, End::end, 1440, {540, 0}},
      {{540, 720}, End::end, 5000, {540, 0}},
      {{540, 720}, End::end, 100, {540, 545}},
      {{1320, 360}, End::start, 300, {365, 360}},
      {{1320, 360}, End::end, 1400, {1320, 1315}},
      {{1320, 360}, End::end, 0, {1320, 0}},
      {{0, 0}, End::end, 700, {0, 700}},
      {{0, 0}, End::start, 1440, {1435, 0}},
      {{1438, 0}, End::end, 200, {1438, 3}},
      {{1320, 0}, End::end, 1455, {1320, 0}},  // a step past the edge changes nothing
      {{0, 300}, End::start, -5, {0, 300}},
      {{540, 720}, End::start, std::numeric_limits<std::int64_t>::min(), {0, 720}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(M::moved(r.span, r.end, r.target, 5), r.want)
        << r.span.from << "-" << r.span.to << " to " << r.target;
}

TEST(DayStripMath, AnEndAtMidnightSitsAtTheRightEdge) {
  EXPECT_EQ(M::gripMinute({540, 0}, End::end), 1440);
  EXPECT_EQ(M::gripMinute({540, 0}, End::start), 540);
  EXPECT_EQ(M::gripMinute({0, 540}, End::start), 0);
  EXPECT_EQ(M::gripMinute({0, 540}, End::end), 540);
}

}  // namespace
}  // namespace MarvaneCalendar
