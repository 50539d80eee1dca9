// Where a rolling text's old and new words stand as the roll goes on.

#include "agent/screens/challenge_cards/rolling_text_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneChallengeCards {
namespace {

namespace Roll = RollingTextRules;

// Checks plain functions of the roll's progress, with no view or clock. rollEase bends the
// progress, placement turns it into offsets and opacities for both texts, and rolls decides
// whether there is anything to animate.
TEST(RollingTextRulesTest, TheEaseOvershootsItsPlaceAndSettles) {
  struct Case {
    double p, e;
  };
  // Progress outside 0 to 1 is held at the ends: -1 gives 0 and 3 gives 1.
  const Case cases[] = {{-1, 0},       {0, 0},       {0.1, 0.428}, {0.25, 0.850}, {0.5, 1.117},
                        {0.75, 1.075}, {0.9, 1.016}, {1, 1},       {3, 1}};
  for (const Case& c : cases) EXPECT_NEAR(Roll::rollEase(c.p), c.e, 0.0005) << c.p;
  EXPECT_NEAR(Roll::rollEase(0.56), 1.125, 0.001);
}

TEST(RollingTextRulesTest, TheOldWordsRiseAndFadeWhileTheNewOnesComeUpFromBelow) {
  const auto start = Roll::placement(0);
  EXPECT_EQ(start.fromOffset, 0);
  EXPECT_EQ(start.fromOpacity, 1);
  EXPECT_NEAR(start.toOffset, 1.05, 1e-12);
  EXPECT_EQ(start.toOpacity, 0);
  const auto faded = Roll::placement(0.625);
  EXPECT_NEAR(faded.toOpacity, 1, 1e-12);
  EXPECT_NEAR(faded.fromOpacity, 0, 1e-12);
  // At 0.625 the ease is above 1, so the new words, which started at 1.05, have crossed zero to
  // the negative side.
  EXPECT_LT(faded.toOffset, 0);  // past its place
  const auto end = Roll::placement(1);
  EXPECT_NEAR(end.fromOffset, -1.05, 1e-12);
  EXPECT_EQ(end.toOffset, 0);
}

TEST(RollingTextRulesTest, OnlyADifferentEarlierTextWithARollUnderwayRolls) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Roll::rolls("Day 3", "Day 4", 0));
  // Progress below 0 still counts as underway, while 1 and NaN do not.
  EXPECT_TRUE(Roll::rolls("Day 3", "Day 4", -2));
  EXPECT_FALSE(Roll::rolls("Day 4", "Day 4", 0.5));
  EXPECT_FALSE(Roll::rolls(std::nullopt, "Day 4", 0.5));
  EXPECT_FALSE(Roll::rolls("Day 3", "Day 4", 1));
  EXPECT_FALSE(Roll::rolls("Day 3", "Day 4", nan));
}

}  // namespace
}  // namespace MarvaneChallengeCards
