// The rumble builders against their tables: the finish motif, the swell's pieces, the racing
// heart's shared rests, and strengths that never pass full.

#include "agent/kit/onboarding/rumble_patterns.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace MarvaneDesign {
namespace {

using namespace MVRumblePatterns;

// (start, length, level out of 255) of each buzz.
std::vector<std::tuple<double, double, int>> table(const MVRumble& r) {
  std::vector<std::tuple<double, double, int>> out;
  for (const auto& b : r.buzzes) {
    EXPECT_EQ(b.from, b.to);
    out.emplace_back(b.at, b.ms, static_cast<int>(std::lround(b.from * 255)));
  }
  return out;
}
using T = std::vector<std::tuple<double, double, int>>;

TEST(RumblePatterns, BuildersFollowTheirTables) {
  EXPECT_EQ(table(emberBeat()),
            (T{{0, 60, 230}, {60, 45, 100}, {150, 16, 150}, {211, 16, 120}, {272, 16, 90}}));
  EXPECT_EQ(table(doubleTap(100)), (T{{100, 45, 200}, {235, 45, 160}}));
  EXPECT_EQ(table(knock(700, 820)), (T{{700, 45, 190}, {745, 50, 90}, {820, 22, 140}}));
  EXPECT_EQ(table(thump(200, 800)), (T{{200, 70, 255}, {270, 60, 110}, {800, 30, 200}}));
  EXPECT_EQ(table(tap(180, 450)), (T{{180, 40, 220}, {450, 70, 210}, {600, 160, 255}}));
  EXPECT_EQ(table(tick(6)), (T{{0, 28, 220}}));  // 228 capped
  EXPECT_EQ(table(tick(1, 100)), (T{{0, 28, 138}, {100, 70, 210}, {250, 160, 255}}));
  EXPECT_EQ(table(taps({}, 10)), (T{{10, 70, 210}, {160, 160, 255}}));
  EXPECT_EQ(table(ticks({}, 1, 2, 3)),
            (T{{1, 26, 145}, {2, 70, 255}, {72, 60, 110}, {3, 32, 205}}));
  EXPECT_EQ(table(steps({{10, true}, {20, false}}, 0, 100)),
            (T{{0, 30, 115}, {10, 55, 150}, {20, 28, 138}, {100, 70, 210}, {250, 160, 255}}));
  const MVRumble fade = fadeOut(1000);
  ASSERT_EQ(fade.buzzes.size(), 16u);
  EXPECT_EQ(fade.buzzes[15].at, 1000 + 62 * 15);
  EXPECT_NEAR(fade.buzzes[15].from, 10.0 / 255, 1e-12);
}

TEST(RumblePatterns, TheFourthTapIsClampedToFullStrength) {
  const MVRumble r = taps({0, 100, 200, 300, 400}, 1000);
  EXPECT_EQ(std::get<2>(table(r)[2]), 230);
  EXPECT_EQ(std::get<2>(table(r)[3]), 255);  // 260 asked for
  EXPECT_EQ(std::get<2>(table(r)[4]), 255);  // 290 asked for
  for (const auto& b : r.buzzes) EXPECT_LE(b.from, 1.0);
  EXPECT_TRUE(r.pattern().has_value());
}

TEST(RumblePatterns, SwellsRiseAndFallInWholeMilliseconds) {
  EXPECT_EQ(table(swell(180, 450, 240, 700)), (T{{180, 40, 220},
                                                 {450, 60, 32},
                                                 {510, 60, 57},
                                                 {570, 60, 52},
                                                 {630, 60, 17},
                                                 {700, 24, 130}}));
  EXPECT_EQ(table(swell(0, 10, 0, 20)), (T{{0, 40, 220}, {10, 0, 45}, {10, 0, 35}, {20, 24, 130}}));
  // Pieces add up exactly: 101 ms is 50 up and 51 down.
  double total = 0;
  const MVRumble odd = swell(0, 0, 101, 500);
  for (std::size_t i = 1; i + 1 < odd.buzzes.size(); ++i) total += odd.buzzes[i].ms;
  EXPECT_EQ(total, 101);
  // A length that is not a number builds no swell of its own and does not fail.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300})
    EXPECT_EQ(swell(0, 0, bad, 50).buzzes.size(), 4u);
}

TEST(RumblePatterns, ARacingHeartSharesItsSpareTimeAmongTheRests) {
  const MVRumble r = racingHeart(450, 2200, 600);
  const auto t = table(r);
  ASSERT_EQ(t.size(), 8u + 14u + 3u);
  EXPECT_EQ(std::get<0>(t[0]), 450);
  EXPECT_EQ(std::get<0>(t[2]), 1000);
  EXPECT_EQ(std::get<0>(t[4]), 1460);
  EXPECT_EQ(std::get<0>(t[6]), 1840);
  EXPECT_EQ(t[8], (std::tuple<double, double, int>{2155, 50, 255}));
  EXPECT_EQ(t[9], (std::tuple<double, double, int>{2205, 50, 220}));
  EXPECT_EQ(std::get<0>(t[22]), 2855);
  EXPECT_EQ(std::get<0>(t[23]), 2915);
  EXPECT_EQ(t[24], (std::tuple<double, double, int>{2975, 60, 70}));
  // No spare time: every rest at 30; a tail of 0 still ticks four times.
  const auto tight = table(racingHeart(0, 100, 0));
  EXPECT_EQ(std::get<0>(tight[2]), 70 + 90 + 90 + 30);
  EXPECT_EQ(tight.size(), 8u + 4u + 3u);
  EXPECT_EQ(table(racingHeart(0, std::nan(""), std::nan(""))).size(), 8u + 4u + 3u);
}

}  // namespace
}  // namespace MarvaneDesign
