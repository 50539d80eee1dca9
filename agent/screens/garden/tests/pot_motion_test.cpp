/*
 * Checks the pot's motion curves at chosen points of their progress, where 0 is the start, 1 the
 * end and nullopt means no motion is running. Each test runs a table through one function: arrival
 * for the pot, growth for the plant, potStamp for the chip. The rows sit on the curves' corners,
 * between them and outside 0 to 1, where the values must hold at an end.
 */
#include "agent/screens/garden/pot_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace MarvaneGarden {
namespace {

namespace M = MVPotMotion;
constexpr double kDegree = std::numbers::pi / 180;

TEST(PotMotion, ThePotArrivesOvershootsAndNeverShrinksPastRest) {
  struct Case {
    std::optional<double> planted;
    double scale, opacity;
  };
  // Scale climbs from 0.6 to 1.08 at 0.7, then falls back to 1, so 0.85 gives 1.04. Opacity is
  // full by 0.3. Not a number reads as rest.
  const Case cases[] = {
      {std::nullopt, 1, 1},
      {0, 0.6, 0},
      {0.15, 0.6 + 0.48 * 0.15 / 0.7, 0.5},
      {0.3, 0.6 + 0.48 * 0.3 / 0.7, 1},
      {0.7, 1.08, 1},
      {0.85, 1.04, 1},
      {1, 1, 1},
      // Past the end the pot stays at rest; left unclamped it would turn inside out at 4.75.
      {1.5, 1, 1},
      {4.75, 1, 1},
      {9, 1, 1},
      {-2, 0.6, 0},
      {std::nan(""), 1, 1},
  };
  for (const Case& c : cases) {
    // The -100 only labels the nullopt row in a failure message; no row uses it as progress.
    SCOPED_TRACE(c.planted.value_or(-100));
    const auto a = M::arrival(c.planted);
    EXPECT_NEAR(a.scale, c.scale, 1e-12);
    EXPECT_NEAR(a.opacity, c.opacity, 1e-12);
  }
}

TEST(PotMotion, ThePlantShootsUpDropsBackAndSettles) {
  struct Case {
    std::optional<double> grow;
    bool seed;
    double seedFade, plantFade, x, y, text;
  };
  // The height peaks at 1.12 at 0.55, dips to 0.96 at 0.8 and ends at 1, while the width widens
  // evenly from 0.92. The text waits until 0.4: at 0.7 it shows (0.7 - 0.4) / 0.6 = 0.5.
  const Case cases[] = {
      {std::nullopt, false, 0, 1, 1, 1, 1},
      {0, true, 1, 0, 0.92, 0.45, 0},
      {0.1, true, 1 - 0.1 / 0.35, 0.5, 0.928, 0.45 + 0.67 * 0.1 / 0.55, 0},
      {0.55, true, 0, 1, 0.964, 1.12, 0.25},
      {0.7, true, 0, 1, 0.976, 1.12 - 0.64 * 0.15, 0.5},
      {0.8, true, 0, 1, 0.984, 0.96, 2.0 / 3},
      {1, true, 0, 1, 1, 1, 1},
      {3, true, 0, 1, 1, 1, 1},
      {-1, true, 1, 0, 0.92, 0.45, 0},  // held at 0: the stretch never turns negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grow.value_or(-100));
    const auto g = M::growth(c.grow);
    EXPECT_EQ(g.showsSeed, c.seed);
    EXPECT_NEAR(g.seedFade, c.seedFade, 1e-12);
    EXPECT_NEAR(g.plantFade, c.plantFade, 1e-12);
    EXPECT_NEAR(g.stretchX, c.x, 1e-12);
    EXPECT_NEAR(g.stretchY, c.y, 1e-12);
    EXPECT_NEAR(g.textShow, c.text, 1e-12);
  }
}

TEST(PotMotion, TheChipStampsDownFromTwiceItsSizeOverTheLastFortyPercent) {
  struct Case {
    std::optional<double> planted, grow;
    double scale, opacity, tilt;
  };
  // The stamp begins at 0.6, so 0.66 is 0.15 of the way through. The drop to 0.92 takes the first
  // 0.6 of it, hence 0.15 / 0.6 = 0.25 of the fall.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 1, 1, 0},
      {0.6, std::nullopt, 1.9, 0, -12 * kDegree},
      {0.66, std::nullopt, 1.9 - 0.98 * 0.25, 0.5, -12 * kDegree * 0.85},
      {0.84, std::nullopt, 0.92, 1, -12 * kDegree * 0.4},
      {1, std::nullopt, 1, 1, 0},
      {std::nullopt, 0.84, 0.92, 1, -12 * kDegree * 0.4},  // the growth stamps it then
      {0.2, 1, 1.9, 0, -12 * kDegree},                     // the arrival wins
      {7, std::nullopt, 1, 1, 0},
  };
  for (const Case& c : cases) {
    const auto s = M::potStamp(c.planted, c.grow);
    EXPECT_NEAR(s.scale, c.scale, 1e-12);
    EXPECT_NEAR(s.opacity, c.opacity, 1e-12);
    EXPECT_NEAR(s.tilt, c.tilt, 1e-12);
  }
}

}  // namespace
}  // namespace MarvaneGarden
