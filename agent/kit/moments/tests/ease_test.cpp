/*
 * Checks the easing curve and the key-list blend at their ends, in between and on awkward input
 * such as NaN, an empty list or two keys at one time. The motions rely on exact end values to come
 * to rest.
 */
#include "agent/kit/moments/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace MarvaneDesign {
namespace {

TEST(Ease, EndsAreExactWhateverTheCurve) {
  const MVEase out{0.2, 0.8, 0.3, 1};
  EXPECT_EQ(out.value(0), 0);
  EXPECT_EQ(out.value(1), 1);
  EXPECT_EQ(out.value(-5), 0);
  EXPECT_EQ(out.value(7), 1);
  EXPECT_EQ(out.value(NAN), 0);
  EXPECT_EQ((MVEase{0.34, 1.56, 0.64, 1}.value(1)), 1);
}

TEST(Ease, FollowsTheCurve) {
  const MVEase linear{0, 0, 1, 1};
  // Control points on the diagonal make the curve the identity, so the solver's error shows
  // directly.
  for (double p : {0.001, 0.1, 0.37, 0.5, 0.9, 0.999}) EXPECT_NEAR(linear.value(p), p, 1e-6);
  // Past the end within the interval: overshooting curves are not clamped.
  EXPECT_GT((MVEase{0.34, 1.56, 0.64, 1}.value(0.5)), 1);
  EXPECT_GT((MVEase{0.2, 0.8, 0.3, 1}.value(0.5)), 0.5);
  EXPECT_LT((MVEase{0.55, 0, 1, 0.45}.value(0.5)), 0.5);
}

TEST(Ease, AFlatSlopeFallsBackToBisection) {
  // x(t) = t³ here, whose slope at the start is below the Newton limit.
  const double v = MVEase{0, 0, 0, 1}.value(0.0001);
  EXPECT_NEAR(v, 0.0062, 0.0002);
  EXPECT_TRUE(std::isfinite(v));
}

TEST(KeyList, BlendsWithAHalfCosineAndHoldsItsEnds) {
  constexpr MVKey entrance[] = {{0, 0.4}, {200, 1.1}, {280, 0.96}, {350, 1.0}};
  struct Row {
    double t, value;
  };
  // Halfway between keys the half cosine gives the plain mean: 0.75 between 0.4 and 1.1.
  for (const Row r : {Row{-10, 0.4}, {0, 0.4}, {100, 0.75}, {200, 1.1}, {400, 1.0}})
    EXPECT_NEAR(MVStageUpMotion::keys(entrance, r.t), r.value, 1e-12) << r.t;
  constexpr MVKey single[] = {{50, 3}};
  EXPECT_EQ(MVStageUpMotion::keys(single, -1), 3);
  EXPECT_EQ(MVStageUpMotion::keys(single, 99), 3);
  EXPECT_EQ(MVStageUpMotion::keys({}, 5), 0);
  // Two keys at one time make a step: the first value holds at 100 itself, the second right after.
  constexpr MVKey jump[] = {{100, 1}, {100, 5}};
  EXPECT_EQ(MVStageUpMotion::keys(jump, 100), 1);
  EXPECT_EQ(MVStageUpMotion::keys(jump, 100.5), 5);
}

}  // namespace
}  // namespace MarvaneDesign
