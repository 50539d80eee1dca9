// The night band's arithmetic: noon-to-noon offsets, positions and the minute under them, the
// knobs, the middle and the pieces of a night, what a pointer grabs, and stepping a knob.

#include "agent/screens/calendar/night_band_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace MarvaneCalendar {
namespace {

namespace B = MVWideNightBandMath;
using Part = B::Part;
using Pair = std::pair<int, int>;

TEST(NightBandMath, OffsetsCountFromNoonAndPlaceAcrossTheInsets) {
  EXPECT_EQ(B::offset(720), 0);
  EXPECT_EQ(B::offset(0), 720);
  EXPECT_EQ(B::offset(719), 1439);
  struct Row {
    int offset;
    double width, x;
  };
  const Row rows[] = {{0, 1080, 40},  {720, 1080, 540}, {1440, 1080, 1040}, {0, 60, 40},
                      {1440, 60, 40}, {1440, 80, 40},   {360, 1520, 400}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(B::x(r.offset, r.width), r.x) << r.offset;
}

TEST(NightBandMath, ThePointerReadsNoonAtTheEndsAndMidnightAtTheCentre) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double x, width, minute;
  };
  const Row rows[] = {{40, 1080, 720},  {1040, 1080, 720}, {10, 1080, 720}, {2000, 1080, 720},
                      {540, 1080, 0},   {290, 1080, 1080},  // a quarter along: 18:00
                      {790, 1080, 360}, {40, 60, 720},     {41, 60, 720}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(B::minute(r.x, r.width), r.minute) << r.x;
  // A width that is no number survives max(width − 80, 1); it reads as no minute.
  EXPECT_TRUE(std::isnan(B::minute(300, nan)));
  EXPECT_TRUE(std::isnan(B::minute(nan, 1080)));
  EXPECT_DOUBLE_EQ(B::minute(300, std::numeric_limits<double>::infinity()), 720);
}

TEST(NightBandMath, KnobsMiddleAndPiecesOfANight) {
  struct Row {
    int from, to;
    Pair offsets;
    int middle;
    std::vector<MVClosedRange> segments;
  };
  const Row rows[] = {
      {1320, 420, {600, 1140}, 870, {{600, 1140}}},
      {1320, 720, {600, 1440}, 1020, {{600, 1440}}},  // wake at the trailing noon
      {500, 500, {1220, 1220}, 1220, {}},
      {1320, 1321, {600, 601}, 600, {{600, 601}}},
      {600, 840, {1320, 120}, 0, {{1320, 1440}, {0, 120}}},  // 10:00 to 14:00
      {300, 300, {1020, 1020}, 1020, {}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(B::offsets(r.from, r.to), r.offsets) << r.from << "-" << r.to;
    EXPECT_EQ(B::middle(r.from, r.to), r.middle) << r.from << "-" << r.to;
    EXPECT_EQ(B::segments(r.from, r.to), r.segments) << r.from << "-" << r.to;
  }
}

TEST(NightBandMath, AKnobWinsWithin26PointsElseTheFillWithin24OfTheLine) {
  const double bx = B::x(600, 1080), wx = B::x(1140, 1080);
  struct Row {
    ui::Point p;
    int from, to;
    double width;
    std::optional<Part> want;
  };
  const Row rows[] = {
      {{bx, 146 - 26}, 1320, 420, 1080, Part::bedtime},
      {{bx, 146 - 27}, 1320, 420, 1080, std::nullopt},
      {{wx + 10, 150}, 1320, 420, 1080, Part::wake},
      {{660, 146}, 1320, 1360, 1520, Part::bedtime},  // midway between knobs 40 apart
      {{600, 166}, 1320, 420, 1080, Part::night},
      {{600, 171}, 1320, 420, 1080, std::nullopt},
      {{300, 146}, 1320, 420, 1080, std::nullopt},  // before the night
      {{1000, 146}, 600, 840, 1080, Part::night},   // the piece past the trailing noon
      {{60, 146}, 600, 840, 1080, Part::night},     // and its return at the leading end
      {{540, 146}, 300, 300, 1080, std::nullopt},   // an empty night has only its knobs
      {{B::x(1020, 1080), 146}, 300, 300, 1080, Part::bedtime},
  };
  for (const Row& r : rows)
    EXPECT_EQ(B::part(r.p, r.from, r.to, r.width), r.want) << r.p.x << "," << r.p.y;
}

TEST(NightBandMath, SteppingKeepsANightBetweenAnHourAnd23Hours) {
  struct Row {
    Part part;
    int from, to, step;
    std::optional<Pair> want;
  };
  const Row rows[] = {
      {Part::bedtime, 1320, 420, 15, Pair{1335, 420}},
      {Part::bedtime, 1439, 420, 15, Pair{14, 420}},
      {Part::wake, 1320, 1380, -15, std::nullopt},  // 45 minutes
      {Part::wake, 1320, 1380, 15, Pair{1320, 1395}},
      {Part::night, 1320, 420, -15, Pair{1305, 405}},
      {Part::night, 0, 1380, 15, Pair{15, 1395}},
      {Part::bedtime, 60, 0, -15, std::nullopt},  // 1395 minutes
      {Part::wake, 0, 1370, 15, std::nullopt},
      {Part::bedtime, 0, 60, std::numeric_limits<int>::min(), Pair{1312, 60}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(B::shifted(r.part, r.from, r.to, r.step), r.want) << r.from << "-" << r.to;
}

}  // namespace
}  // namespace MarvaneCalendar
