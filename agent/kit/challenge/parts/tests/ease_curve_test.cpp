// The challenge pieces' easing curves.

#include "agent/kit/challenge/parts/ease_curve.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneDesign {
namespace {

// `back` clamps its progress: anything below 0 or NaN gives 0, and anything above 1 gives 1.
// `outCubic` does not clamp: 1 - (1 - 2)³ = 2. The two halves of `inOutCubic` mirror each other,
// so the values at 0.25 and 0.75, 0.0625 and 0.9375, add up to 1.
TEST(EaseCurveTest, TheCurvesTakeTheirValuesAtTheMarkedProgresses) {
  struct Case {
    const char* name;
    double value;
    double expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"back below 0", MVEaseCurve::back(-0.5, 0.18), 0},
      {"back of no number", MVEaseCurve::back(nan, 0.18), 0},
      {"back at 1", MVEaseCurve::back(1, 0.18), 1},
      {"back above 1", MVEaseCurve::back(7, 0.45), 1},
      {"back 0.5, 0.18", MVEaseCurve::back(0.5, 0.18), 1.117},
      {"back 0.25, 0.18", MVEaseCurve::back(0.25, 0.18), 0.850375},
      {"back 0.5, 0.45", MVEaseCurve::back(0.5, 0.45), 1.2925},
      {"outCubic 0.5", MVEaseCurve::outCubic(0.5), 0.875},
      {"outCubic 2 (unclamped)", MVEaseCurve::outCubic(2), 2},
      {"inOutCubic 0.25", MVEaseCurve::inOutCubic(0.25), 0.0625},
      {"inOutCubic 0.75", MVEaseCurve::inOutCubic(0.75), 0.9375},
      {"inOutCubic 0.5", MVEaseCurve::inOutCubic(0.5), 0.5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-9) << c.name;
}

TEST(EaseCurveTest, TheBackCurvePeaksPastOneAndSettlesOnIt) {
  struct Case {
    double bounce;
    double peak;
    double at;
  };
  // Scans 1001 evenly spaced progresses for the highest value. A larger bounce peaks higher and
  // earlier. The position gets a looser tolerance than the height because a curve is almost flat
  // around its peak.
  for (const Case& c : {Case{0.18, 1.125, 0.56}, Case{0.45, 1.293, 0.49}}) {
    double best = 0;
    double where = 0;
    for (int i = 0; i <= 1000; ++i) {
      const double t = i / 1000.0;
      if (MVEaseCurve::back(t, c.bounce) > best) {
        best = MVEaseCurve::back(t, c.bounce);
        where = t;
      }
    }
    EXPECT_NEAR(best, c.peak, 0.001) << c.bounce;
    EXPECT_NEAR(where, c.at, 0.01) << c.bounce;
  }
}

}  // namespace
}  // namespace MarvaneDesign
