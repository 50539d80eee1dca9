// The clamps that hold callers' fractions and durations to what a drawing can take.

#include "agent/kit/design/content/fractions.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneDesign {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Fractions, NothingThatIsNoneReachesADrawing) {
  struct Case {
    double in, fraction, duration;
  } cases[] = {{kNaN, 0, 0},       {-kInf, 0, 0}, {-0.5, 0, 0}, {0, 0, 0},
               {0.25, 0.25, 0.25}, {1, 1, 1},     {7, 1, 7},    {kInf, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(clampedFraction(c.in), c.fraction) << c.in;
    EXPECT_EQ(clampedDuration(c.in), c.duration) << c.in;
  }
}

}  // namespace
}  // namespace MarvaneDesign
