// The flight's stones at a time: gather's arc, shrink and fade; lights' bounce, merge and
// dimming; and the times that are no number, zero durations and missing lights.

#include "agent/screens/calendar/flight_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "agent/screens/calendar/path_layout.hpp"

namespace MarvaneCalendar {
namespace {

using Kind = MVRibbonMark::Kind;
using Style = MVWideStoneStyle;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first kind given becomes day 1, so index i in the marks, and in the stones drawn from them,
// stands for day i + 1.
std::vector<MVRibbonMark> marksOf(std::initializer_list<Kind> kinds) {
  std::vector<MVRibbonMark> out;
  for (const Kind k : kinds) out.push_back(MVRibbonMark::of(k));
  return out;
}

// A shrinking stone's corner moves even when the stone stays put, so positions are compared at the
// centre, which depends on the path alone.
ui::Point centreOf(const MVFlightStone& s) {
  return {s.square.x + s.square.width / 2, s.square.y + s.square.height / 2};
}

// Ten kept days on a path 960 wide. The layout must be given the same width that at() passes on,
// because home() takes its centres as the resting places, shifted by origin. In gather, day n
// leaves at start + (n − 1) × each: day 10 leaves at 360 and lands at 760, well before the pop at
// 900.
struct FlightTest : ::testing::Test {
  std::vector<MVRibbonMark> ten = std::vector<MVRibbonMark>(10, MVRibbonMark::of(Kind::kept));
  MVWidePathLayout layout{10, MVWidePathLayout::Ember::none, 960};
  ui::Point origin{20, 30};
  ui::Point target{500, 400};
  MVFlightMotion gather =
      MVFlightMotion::Gather{.start = 0, .each = 40, .duration = 400, .pop = 900};

  ui::Point home(int day) const { return layout.center(day) + origin; }
  // Without marks the fixture's ten kept days are used; a test passes its own to change the looks
  // or the number of days.
  std::vector<MVFlightStone> at(const MVFlightMotion& m, double t,
                                const std::vector<MVRibbonMark>* marks = nullptr) const {
    return flightStones(marks ? *marks : ten, 960, origin, target, m, t);
  }
};

TEST_F(FlightTest, GatherLiftsEachStoneOnAnArcShrinksItAndFadesAllFromThePop) {
  const auto start = at(gather, 0);
  ASSERT_EQ(start.size(), 10u);
  for (const auto& s : start) {
    EXPECT_EQ(centreOf(s), home(s.day));
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.opacity, 1);
  }
  const auto mid = at(gather, 200);
  // Day 1 is halfway through its 400, and the expected progress is the half cubed, 0.125, so a
  // stone starts slowly. The scale follows from it: 1 − 0.7 × 0.125 = 0.9125.
  const double e = 0.125;
  const ui::Point c = home(1);
  EXPECT_NEAR(mid[0].scale, 0.9125, 1e-12);
  EXPECT_NEAR(centreOf(mid[0]).x, c.x + (target.x - c.x) * e, 1e-9);
  // The last term is the arc's lift, equal to 30 × sin(π × 0.125). It is subtracted because y
  // grows downwards, and it is zero at both ends of the flight, so the stone still lands on the
  // target.
  EXPECT_NEAR(centreOf(mid[0]).y, c.y + (target.y - c.y) * e - 11.480502970952693, 1e-9);
  EXPECT_NEAR(mid[0].square.width, 44 * 0.9125, 1e-9);
  // Day 6 has waited 5 × 40 = 200, so its progress is zero and it must still be exactly at home.
  EXPECT_EQ(centreOf(mid[5]), home(6));  // leaves only now

  const auto arrived = at(gather, 400);
  EXPECT_NEAR(centreOf(arrived[0]).x, target.x, 1e-9);
  EXPECT_NEAR(centreOf(arrived[0]).y, target.y, 1e-9);
  EXPECT_NEAR(arrived[0].scale, 0.3, 1e-12);

  // Sixty after the pop the expected opacity is 0.125, which fits (1 − 60 / 120) cubed. On that
  // curve 994 gives about 0.0102 and 994.2 about 0.0099, so the next two checks put the point
  // where stones leave the list near 0.01.
  for (const auto& s : at(gather, 960)) EXPECT_NEAR(s.opacity, 0.125, 1e-12);
  EXPECT_FALSE(at(gather, 994).empty());
  EXPECT_TRUE(at(gather, 994.2).empty());
}

TEST_F(FlightTest, GatherDrawsEveryDayAsAKeptStone) {
  const auto marks = marksOf({Kind::missed, Kind::ahead, Kind::today, Kind::seed});
  for (const auto& s : at(gather, 100, &marks)) EXPECT_EQ(s.style, Style::kept) << s.day;
}

TEST_F(FlightTest, BadTimesDrawTheStonesAtRestAndAZeroDurationJumps) {
  // NaN makes ordered comparisons false, so an unguarded time could reach the coordinates; here it
  // has to count as a flight that has not begun.
  for (const auto& s : at(gather, kNaN)) {
    EXPECT_EQ(centreOf(s), home(s.day));
    EXPECT_EQ(s.opacity, 1);
  }
  const MVFlightMotion nanPop =
      MVFlightMotion::Gather{.start = 0, .each = 40, .duration = 400, .pop = kNaN};
  for (const auto& s : at(nanPop, 100)) EXPECT_EQ(s.opacity, 1);
  // Dividing by these durations would give an infinity, a NaN or progress running backwards.
  // Instead a stone is at home before its leaving time and at the target from that time on.
  for (const double d : {0.0, -5.0, kNaN}) {
    const MVFlightMotion jump =
        MVFlightMotion::Gather{.start = 0, .each = 40, .duration = d, .pop = 900};
    const auto stones = at(jump, 40);
    EXPECT_NEAR(centreOf(stones[1]).x, target.x, 1e-9) << d;  // left at 40
    EXPECT_EQ(centreOf(stones[2]), home(3)) << d;             // leaves at 80
    for (const auto& s : stones) EXPECT_TRUE(std::isfinite(s.square.x)) << d;
  }
  EXPECT_TRUE(flightStones({}, 960, origin, target, gather, 100).empty());
}

TEST_F(FlightTest, LightsBounceTheBestRunInTurnAndLeaveTheRestInTheirOwnLooks) {
  auto marks = marksOf({Kind::missed, Kind::kept, Kind::kept, Kind::kept, Kind::kept, Kind::kept,
                        Kind::ahead, Kind::today});
  // Two times for a run of three days: day 4 lights at 100, day 5 at 200, and day 6 keeps its own
  // look.
  const MVFlightMotion lights =
      MVFlightMotion::Lights{.best = MVClosedRange(4, 6), .at = {100, 200}, .merge = 1000};
  const auto first = at(lights, 100, &marks);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[3].style, Style::best);
  EXPECT_NEAR(first[3].scale, 1.25, 1e-12);
  EXPECT_EQ(first[4].style, Style::kept);  // lights at 200
  EXPECT_EQ(first[5].style, Style::kept);  // no time for it
  EXPECT_EQ(first[0].style, Style::missed);
  EXPECT_EQ(first[6].style, Style::ahead);
  EXPECT_EQ(first[7].style, Style::today);
  const auto later = at(lights, 400, &marks);
  EXPECT_EQ(later[4].style, Style::best);
  EXPECT_EQ(later[5].style, Style::kept);
  // Time since day 5 lit, 400 − 200. The bounce is a cosine that dies away: 1.25 at the moment of
  // lighting, about 1.019 by now.
  const double d = 200;
  EXPECT_NEAR(later[4].scale, 1 + 0.25 * std::cos(d / 30) * std::exp(-d / 80), 1e-12);
}

TEST_F(FlightTest, LightsMergeTheRunIntoTheTargetWhileTheOthersDim) {
  const MVFlightMotion lights =
      MVFlightMotion::Lights{.best = MVClosedRange(4, 6), .at = {100, 200, 300}, .merge = 1000};
  // Seventy-five after the merge began. The run has covered a quarter of its way, which fits (75 /
  // 150) squared, and its scale is 1 − 0.5 × 0.25. The other days dim evenly over 300 instead: 1 −
  // 0.7 × 75 / 300 = 0.825.
  const auto quarter = at(lights, 1075);
  ASSERT_EQ(quarter.size(), 10u);
  const ui::Point c = home(4);
  EXPECT_NEAR(centreOf(quarter[3]).x, c.x + 0.25 * (target.x - c.x), 1e-9);
  EXPECT_NEAR(centreOf(quarter[3]).y, c.y + 0.25 * (target.y - c.y), 1e-9);
  EXPECT_NEAR(quarter[3].scale, 0.875, 1e-4);  // the bounce has died away
  EXPECT_NEAR(quarter[0].opacity, 0.825, 1e-12);

  // At 150 the merge is complete and days 4 to 6 are dropped from the list, leaving seven stones,
  // so an index no longer matches a day; the loop reads s.day.
  const auto gone = at(lights, 1150);
  EXPECT_EQ(gone.size(), 7u);
  for (const auto& s : gone) EXPECT_FALSE(s.day >= 4 && s.day <= 6) << s.day;
  for (const auto& s : at(lights, 1300)) EXPECT_NEAR(s.opacity, 0.3, 1e-12);
  for (const auto& s : at(lights, 5000)) EXPECT_NEAR(s.opacity, 0.3, 1e-12);
}

TEST_F(FlightTest, ABackwardsRunOrMissingTimesLightNothing) {
  const MVFlightMotion backwards = MVFlightMotion::Lights{
      .best = MVClosedRange::make(6, 4), .at = {100, 200, 300}, .merge = 1000};
  // 1100 lies past both the first two lights and the merge, so a run taken as valid would show
  // here as a best look or a moved stone.
  for (const auto& s : at(backwards, 1100)) {
    EXPECT_EQ(s.style, Style::kept);
    EXPECT_EQ(centreOf(s), home(s.day));
  }
  const MVFlightMotion none =
      MVFlightMotion::Lights{.best = MVClosedRange(4, 6), .at = {}, .merge = kNaN};
  for (const auto& s : at(none, 500)) {
    EXPECT_EQ(s.style, Style::kept);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.opacity, 1);
  }
  const MVFlightMotion nanLight =
      MVFlightMotion::Lights{.best = MVClosedRange(1, 2), .at = {kNaN, 100}, .merge = 1000};
  // Both the clock and day 1's light are NaN, so neither may switch the look or put a NaN in the
  // scale.
  const auto stones = at(nanLight, kNaN);
  EXPECT_EQ(stones[0].style, Style::kept);
  EXPECT_EQ(stones[0].scale, 1);
}

TEST(FlightMotion, MotionsWithNoNumberAreNeverEqual) {
  const MVFlightMotion a = MVFlightMotion::Gather{.start = 0, .each = 1, .duration = 2, .pop = 3};
  // Equality compares the numbers themselves, so a motion holding NaN differs even from itself, as
  // the next check shows; code that compares motions to detect a change would see one each time.
  EXPECT_EQ(a, a);
  const MVFlightMotion n = MVFlightMotion::Gather{.start = kNaN};
  EXPECT_NE(n, n);
  const MVFlightMotion l =
      MVFlightMotion::Lights{.best = MVClosedRange(1, 3), .at = {1, 2}, .merge = 5};
  EXPECT_EQ(l, l);
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_NE(l, (MVFlightMotion::Lights{.best = MVClosedRange(1, 3), .at = {1}, .merge = 5}));
  EXPECT_NE(a, l);
}

}  // namespace
}  // namespace MarvaneCalendar
