// Where the growth track draws a fraction and which stop a touch or an adjustment picks.

#include "agent/screens/challenge_cards/growth_track_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneChallengeCards {
namespace {

namespace Growth = GrowthTrackRules;
using GrowthDir = ui::LayoutDirection;
// Checks the track's arithmetic without drawing anything: a touch's x becomes a fraction, a
// fraction becomes a fill and a thumb position, a drag's movement becomes an axis, and a step
// becomes a stop's index. The track is inset by 22 at both ends, so a width of 344 leaves 300 to
// draw on. Right to left mirrors the positions, and a fraction that is not a number counts as 0.
constexpr double kGrowthNan = std::numeric_limits<double>::quiet_NaN();

TEST(GrowthTrackRulesTest, TouchesPickAFractionWithinTheTrackMirroredRightToLeft) {
  struct Case {
    double x, width;
    GrowthDir dir;
    double f;
  };
  // Left to right, 172 gives (172 - 22) / 300 = 0.5; right to left, 97 gives 1 - 75 / 300 = 0.75.
  // Touches in the insets or beyond the track take the nearer end. A width of 30 is less than the
  // two insets, so the length is held at 1 and 22.5 gives 0.5.
  const Case cases[] = {
      {10, 344, GrowthDir::leftToRight, 0},         {172, 344, GrowthDir::leftToRight, 0.5},
      {322, 344, GrowthDir::leftToRight, 1},        {900, 344, GrowthDir::leftToRight, 1},
      {10, 344, GrowthDir::rightToLeft, 1},         {97, 344, GrowthDir::rightToLeft, 0.75},
      {900, 344, GrowthDir::rightToLeft, 0},        {22.5, 30, GrowthDir::leftToRight, 0.5},
      {kGrowthNan, 344, GrowthDir::leftToRight, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Growth::pickFraction(c.x, c.width, c.dir), c.f)
        << c.x << " in " << c.width << (c.dir == GrowthDir::rightToLeft ? " rtl" : "");
}

TEST(GrowthTrackRulesTest, TheFillGrowsFromTheLeadingEndAndTheThumbFollowsUnclamped) {
  struct Case {
    double fraction;
    GrowthDir dir;
    double fillX, fillWidth, thumb;
  };
  // A quarter of 300 is 75, so right to left the fill runs from 322 - 75 = 247 to 322 and the
  // thumb stands at 247. At -0.5 the fill stays empty, but the thumb goes on to 22 - 150 = -128.
  const Case cases[] = {
      {0, GrowthDir::leftToRight, 22, 0, 22},
      {1, GrowthDir::leftToRight, 22, 300, 322},
      {0.25, GrowthDir::rightToLeft, 247, 75, 247},
      {0, GrowthDir::rightToLeft, 322, 0, 322},
      {1, GrowthDir::rightToLeft, 22, 300, 22},
      {-0.5, GrowthDir::leftToRight, 22, 0, -128},
      {kGrowthNan, GrowthDir::rightToLeft, 322, 0, 322},
  };
  for (const Case& c : cases) {
    const Growth::Fill f = Growth::fill(c.fraction, 344, c.dir);
    EXPECT_DOUBLE_EQ(f.x, c.fillX) << c.fraction;
    EXPECT_DOUBLE_EQ(f.width, c.fillWidth) << c.fraction;
    EXPECT_DOUBLE_EQ(Growth::trackX(c.fraction, 344, c.dir), c.thumb) << c.fraction;
  }
  // The stop's fraction comes first, the fill's second.
  EXPECT_TRUE(Growth::passed(0.4, 0.5));
  EXPECT_FALSE(Growth::passed(0.5, 0.5000005));  // at the fill's end, within the slack: ahead
}

TEST(GrowthTrackRulesTest, ADragLocksSidewaysOnlyWhenItMovesMoreSidewaysThanUpOrDown) {
  EXPECT_EQ(Growth::lockedAxis({9, 3}), ui::Axis::horizontal);
  EXPECT_EQ(Growth::lockedAxis({-9, 3}), ui::Axis::horizontal);
  // A tie goes to the vertical, so a diagonal drag does not move the track. Signs play no part,
  // just the sizes.
  EXPECT_EQ(Growth::lockedAxis({6, 6}), ui::Axis::vertical);
  EXPECT_EQ(Growth::lockedAxis({2, -8}), ui::Axis::vertical);
}

TEST(GrowthTrackRulesTest, AdjustingStepsFromTheSelectedStopOrFromWhereTheFillStands) {
  const std::vector<int> stops{7, 14, 21, 30};
  // Takes a stop's index, not its value: the four stops stand at 0, 1/3, 2/3 and 1.
  const std::function<double(int)> at = [](int i) { return i / 3.0; };
  struct Case {
    const char* what;
    std::optional<int> selected;
    double fraction;
    Growth::Step step;
    std::size_t index;
  };
  // A selected stop decides alone: 14 has index 1 and goes to 2 or 0 even though the fraction is
  // 0. Otherwise the first stop beyond the fill is used: past 0.5 that is 2/3, index 2. With none
  // beyond, a step down goes from the last stop, 3, to 2. Results stay within the list.
  const Case cases[] = {
      {"up from the selected", 14, 0, Growth::Step::increment, 2},
      {"down from the selected", 14, 0, Growth::Step::decrement, 0},
      {"up on the last", 30, 1, Growth::Step::increment, 3},
      {"down on the first", 7, 0, Growth::Step::decrement, 0},
      {"selection not a stop, fill between", 99, 0.5, Growth::Step::increment, 2},
      {"nothing beyond the fill", std::nullopt, 1, Growth::Step::decrement, 2},
      {"first stop beyond the fill", std::nullopt, -0.1, Growth::Step::increment, 0},
      {"first stop beyond the fill, down", std::nullopt, -0.1, Growth::Step::decrement, 0},
  };
  for (const Case& c : cases) {
    const auto index = Growth::adjustedIndex(
        {.stops = stops, .fraction = c.fraction, .selected = c.selected, .stopFraction = at},
        c.step);
    // The index is optional, so it must be present before it is read.
    ASSERT_TRUE(index) << c.what;
    EXPECT_EQ(*index, c.index) << c.what;
  }
  const std::vector<int> none;
  // With no stops there is no index to give, in either direction.
  for (const Growth::Step step : {Growth::Step::increment, Growth::Step::decrement})
    EXPECT_FALSE(Growth::adjustedIndex(
        {.stops = none, .fraction = 0.5, .selected = std::nullopt, .stopFraction = at}, step));
}

}  // namespace
}  // namespace MarvaneChallengeCards
