// Custom timing curves: the value at a time is the curve's y where its x is that time,
// checked against the curve drawn forward from its parameter.

#include <gtest/gtest.h>

#include <cmath>

#include "agent/ui/motion.hpp"

namespace {

using namespace ui;

// The curve at parameter u, for one coordinate with control values a and b.
double along(double a, double b, double u) {
  return 3 * (1 - u) * (1 - u) * u * a + 3 * (1 - u) * u * u * b + u * u * u;
}

TEST(TimingCurve, ValuesLieOnTheCurve) {
  struct Curve {
    double x1, y1, x2, y2;
  };
  const Curve curves[] = {{0.4, 0, 0.2, 1},     {0.42, 0, 0.58, 1},    {0, 0, 1, 1},
                          {0.9, 0.1, 0.1, 0.9}, {0.3, -0.5, 0.7, 1.6}, {1, 0, 0, 1}};
  for (const auto& c : curves)
    for (double u = 0.01; u < 1; u += 0.049) {
      const double x = along(c.x1, c.x2, u), y = along(c.y1, c.y2, u);
      EXPECT_NEAR(bezierTiming(c.x1, c.y1, c.x2, c.y2, x), y, 1e-9)
          << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " at u=" << u;
    }
}

TEST(TimingCurve, EndPointsAndKnownValues) {
  for (double t : {-1.0, 0.0}) EXPECT_EQ(bezierTiming(0.4, 0, 0.2, 1, t), 0);
  for (double t : {1.0, 2.0}) EXPECT_EQ(bezierTiming(0.4, 0, 0.2, 1, t), 1);
  // Control points on the diagonal make the straight line.
  EXPECT_NEAR(bezierTiming(1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3, 0.3), 0.3, 1e-12);
  // A curve symmetric about the middle passes through it.
  EXPECT_NEAR(bezierTiming(0.42, 0, 0.58, 1, 0.5), 0.5, 1e-12);
  // The switch's glide: at u = 0.5, x = 0.35 and y = 0.5.
  EXPECT_NEAR(bezierTiming(0.4, 0, 0.2, 1, 0.35), 0.5, 1e-12);
}

TEST(TimingCurve, AnAnimationRunsAlongItsCurveForItsDuration) {
  const Animation glide = Animation::timingCurve(0.4, 0, 0.2, 1, 0.26);
  EXPECT_EQ(glide.curve, Animation::Curve::timingCurve);
  EXPECT_EQ(animationDuration(glide), 0.26);
  EXPECT_EQ(animationProgress(glide, 0), 0);
  EXPECT_NEAR(animationProgress(glide, 0.35 * 0.26), 0.5, 1e-12);
  EXPECT_EQ(animationProgress(glide, 0.26), 1);
  EXPECT_EQ(animationProgress(glide.delayed(0.1), 0.05), 0);
  EXPECT_NE(glide, Animation::timingCurve(0.4, 0, 0.2, 0.9, 0.26));
  EXPECT_NE(glide, Animation::easeInOut(0.26));
}

}  // namespace
