// The growth moment's hop, pop and sway at the times their keys name, between keys, before the
// start and after the end.

#include "agent/screens/trail/growth_motion.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneTrail {
namespace {

using MVGrowthMotion::Size;

// Feeds hop, pop and sway a moment's size and a time, and compares the scales, shift and turn they
// return with tables, to within 1e-12. Hop and pop hold their first values before the start and
// their last ones after the end, while sway rests at scale 1 and turn 0 outside its span.
TEST(GrowthMotionTest, SpansAreTheNamedConstants) {
  EXPECT_EQ(MVGrowthMotion::shortSpan, 420);
  EXPECT_EQ(MVGrowthMotion::longSpan, 650);
  EXPECT_EQ(MVGrowthMotion::fullSpan, 1300);
}

TEST(GrowthMotionTest, HopAtItsKeysBetweenThemAndOutside) {
  struct Case {
    Size size;
    double at, scaleX, scaleY, dy;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 93 is half of 186 and gives the values halfway: (1.04 + 0.97) / 2 = 1.005 across and -22 / 2 =
  // -11 up. A time that is no number gives the start's values, as a negative one does.
  for (const Case& c :
       {Case{Size::big, 186, 0.97, 1.04, -22}, Case{Size::big, 0, 1.04, 0.94, 0},
        Case{Size::big, -50, 1.04, 0.94, 0}, Case{Size::big, 620, 1, 1, 0},
        Case{Size::big, 93, 1.005, 0.99, -11}, Case{Size::small, 126, 0.98, 1.03, -8},
        Case{Size::small, 1000, 1, 1, 0}, Case{Size::small, 189, 1.005, 1, -4},
        Case{Size::big, nan, 1.04, 0.94, 0}}) {
    const auto hop = MVGrowthMotion::hop(c.size, c.at);
    EXPECT_NEAR(hop.scaleX, c.scaleX, 1e-12) << c.at;
    EXPECT_NEAR(hop.scaleY, c.scaleY, 1e-12) << c.at;
    EXPECT_NEAR(hop.dy, c.dy, 1e-12) << c.at;
  }
}

TEST(GrowthMotionTest, PopTurnsOnlyForABigMoment) {
  struct Case {
    Size size;
    double at, scale, rotation;
  };
  for (const Case& c :
       {Case{Size::small, 0, 0.9, 0}, Case{Size::big, 288, 1.12, 3}, Case{Size::big, 368, 1.045, 1},
        Case{Size::small, 231, 1.07, 0}, Case{Size::small, 420, 1, 0}, Case{Size::big, 2000, 1, 0},
        Case{Size::big, -1, 0.84, -5}}) {
    const auto pop = MVGrowthMotion::pop(c.size, c.at);
    EXPECT_NEAR(pop.scale, c.scale, 1e-12) << c.at;
    EXPECT_NEAR(pop.rotation, c.rotation, 1e-12) << c.at;
  }
}

TEST(GrowthMotionTest, SwayRunsForASmallMomentFromWhereThePopEndsUntilItsStop) {
  struct Case {
    Size size;
    double at, until, scale, rotation;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The span includes its start and excludes its stop: 420 already gives 1.01, while 419.9 and
  // 1300 give rest. Scale follows the turn as 1.01 + 0.01 × turn / 1.5, so 690 with -1.5 gives 1.
  // Infinite times must rest too: a sine of infinity is no number, and EXPECT_NEAR fails on that.
  for (const Case& c :
       {Case{Size::small, 420, 1300, 1.01, 0}, Case{Size::small, 510, 1300, 1.02, 1.5},
        Case{Size::small, 690, 1300, 1.0, -1.5}, Case{Size::small, 419.9, 1300, 1, 0},
        Case{Size::small, 1300, 1300, 1, 0}, Case{Size::big, 510, 1300, 1, 0},
        Case{Size::small, nan, 1300, 1, 0}, Case{Size::small, 510, nan, 1, 0},
        Case{Size::small, inf, inf, 1, 0}}) {
    const auto sway = MVGrowthMotion::sway(c.size, c.at, c.until);
    EXPECT_NEAR(sway.scale, c.scale, 1e-12) << c.at << " " << c.until;
    EXPECT_NEAR(sway.rotation, c.rotation, 1e-12) << c.at << " " << c.until;
  }
}

}  // namespace
}  // namespace MarvaneTrail
