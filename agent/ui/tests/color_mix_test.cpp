// Colours mixed in OKLab: exact ends, perceptual mid-points, opacity, and each appearance on
// its own.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/ui/color.hpp"
#include "agent/ui/testing/printers.hpp"

namespace {

using namespace ui;

TEST(ColorMix, TheEndsAreExactAndTheMiddleIsPerceptual) {
  const RGBA red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
  const RGBA odd{0.123456, 0.654321, 0.333333, 0.77};
  struct Case {
    RGBA a, b;
    double fraction;
    RGBA expected;
  } cases[] = {
      {odd, blue, 0, odd},
      {odd, blue, 1, blue},
      {odd, blue, -3, odd},  // outside [0, 1]: the nearer end
      {odd, blue, 7, blue},
      {odd, blue, std::numeric_limits<double>::quiet_NaN(), odd},
      // Half way from black to white in OKLab is L 0.5, which is sRGB 0.3885 (not 0.5).
      {black, white, 0.5, {0.38857, 0.38857, 0.38857, 1}},
      // Red to blue through OKLab: a purple brighter than sRGB's (0.5, 0, 0.5).
      {red, blue, 0.5, {0.55044, 0.32562, 0.63650, 1}},
  };
  for (const auto& c : cases) {
    const RGBA got = mixOklab(c.a, c.b, c.fraction);
    EXPECT_NEAR(got.red, c.expected.red, 5e-4) << c.fraction;
    EXPECT_NEAR(got.green, c.expected.green, 5e-4) << c.fraction;
    EXPECT_NEAR(got.blue, c.expected.blue, 5e-4) << c.fraction;
    EXPECT_DOUBLE_EQ(got.alpha, c.expected.alpha) << c.fraction;
  }
  EXPECT_EQ(mixOklab(odd, blue, 0), odd);  // bit for bit
  EXPECT_EQ(mixOklab(odd, blue, 1), blue);
}

TEST(ColorMix, OpacityMixesAndAClearEndLendsNoColour) {
  const RGBA clear{0, 0, 0, 0}, green{0.2, 0.8, 0.3, 1};
  const RGBA half = mixOklab(clear, green, 0.5);
  EXPECT_DOUBLE_EQ(half.alpha, 0.5);
  EXPECT_NEAR(half.red, 0.2, 1e-6);  // the colour of the end that has one
  EXPECT_NEAR(half.green, 0.8, 1e-6);
  EXPECT_NEAR(half.blue, 0.3, 1e-6);
  EXPECT_EQ(mixOklab(clear, clear, 0.5), clear);
}

TEST(ColorMix, EachAppearanceMixesItsOwnValues) {
  const Color a = Color::dynamic(Color::rgb(1, 1, 1), Color::rgb(0, 0, 0));
  const Color b = Color::rgb(1, 0, 0);
  const Color m = mix(a, b, 0.25);
  EXPECT_EQ(m.resolve(ColorScheme::light), mixOklab(RGBA{1, 1, 1, 1}, RGBA{1, 0, 0, 1}, 0.25));
  EXPECT_EQ(m.resolve(ColorScheme::dark), mixOklab(RGBA{0, 0, 0, 1}, RGBA{1, 0, 0, 1}, 0.25));
  EXPECT_EQ(mix(a, b, 0), a);
  EXPECT_EQ(mix(a, b, 1), b);
  // Round trips through OKLab keep the colour.
  const RGBA c{0.1, 0.5, 0.9, 1};
  const RGBA back = fromOklab(toOklab(c));
  EXPECT_NEAR(back.red, c.red, 1e-6);
  EXPECT_NEAR(back.green, c.green, 1e-6);
  EXPECT_NEAR(back.blue, c.blue, 1e-6);
}

}  // namespace
