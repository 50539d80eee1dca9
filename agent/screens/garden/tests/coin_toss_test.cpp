#include "agent/screens/garden/coin_toss.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "agent/screens/garden/garden_time.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

namespace T = MVCoinToss;
constexpr std::int64_t kLaunch = 10'000;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CoinToss, ThrowsFiveCoinsForSmallAmountsAndEightFromFifty) {
  EXPECT_EQ(T::coinCount(49), 5);
  EXPECT_EQ(T::coinCount(50), 8);
  EXPECT_EQ(T::coinCount(-3), 5);
  EXPECT_EQ(T::launchTime(4, kLaunch), kLaunch + 280);
  EXPECT_EQ(T::landingTime(5, kLaunch), kLaunch + 840);
  EXPECT_EQ(T::landingTime(8, kLaunch), kLaunch + 1050);
}

// Eight coins from 100 to 108: the last lands at 1050 ms, the bump runs to 1410, the burst
// to 1550.
TEST(CoinToss, TheCounterBumpAndBurstFollowTheLandings) {
  struct Case {
    std::int64_t at;  // since the launch
    std::int64_t landed, value;
    double pulse;
    std::optional<double> burst;
  };
  const Case cases[] = {
      {-1, 0, 100, 1, std::nullopt},
      {0, 0, 100, 1, std::nullopt},
      {559, 0, 100, 1, std::nullopt},
      {560, 1, 101, 1, std::nullopt},
      {700, 3, 103, 1, std::nullopt},
      {1049, 7, 107, 1, std::nullopt},
      {1050, 8, 108, 1, 0.0},
      {1050 + 180, 8, 108, 1.14, 0.36},
      {1050 + 360, 8, 108, 1, 0.72},
      {1050 + 500, 8, 108, 1, 1.0},
      {1050 + 501, 8, 108, 1, std::nullopt},
      {kMax - kLaunch, 8, 108, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const std::int64_t now = kLaunch + c.at;
    EXPECT_EQ(T::landedCount(now, 8, kLaunch), c.landed);
    EXPECT_EQ(T::rollingValue(now, 100, 108, 8, kLaunch), c.value);
    EXPECT_NEAR(T::pulseScale(now, 8, kLaunch), c.pulse, 1e-12);
    const auto burst = T::burstProgress(now, 8, kLaunch);
    ASSERT_EQ(burst.has_value(), c.burst.has_value());
    if (burst) {
      EXPECT_NEAR(*burst, *c.burst, 1e-12);
    }
  }
  // Out of the bump it is exactly 1, not nearly.
  EXPECT_EQ(T::pulseScale(kLaunch + 1050 + 361, 8, kLaunch), 1.0);
}

TEST(CoinToss, ASpendOrAVolleyOfNoCoinsShowsTheNewValueAtOnce) {
  EXPECT_EQ(T::rollingValue(kLaunch, 108, 100, 8, kLaunch), 100);
  for (const std::int64_t count : {std::int64_t{0}, std::int64_t{-1}, kMin}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(T::rollingValue(kLaunch + 100, 100, 108, count, kLaunch), 108);
    EXPECT_EQ(T::landedCount(kLaunch + 5000, count, kLaunch), 0);
    // No coin lands, so nothing bumps or bursts where the last coin would have landed.
    EXPECT_EQ(T::pulseScale(kLaunch + 490 + 180, count, kLaunch), 1.0);
    EXPECT_EQ(T::burstProgress(kLaunch + 490, count, kLaunch), std::nullopt);
  }
}

TEST(CoinToss, FarApartValuesAndTimesNeitherOverflowNorWrap) {
  // Half the coins landed: the counter stands half way, exactly.
  const std::int64_t halfway = kLaunch + 560 + 70;  // two of four landed
  EXPECT_EQ(T::rollingValue(halfway, kMin, kMax, 4, kLaunch), -1);
  EXPECT_EQ(T::rollingValue(halfway, 0, kMax, 4, kLaunch), kMax / 2);
  EXPECT_EQ(T::rollingValue(halfway, kMin, 0, 4, kLaunch), kMin / 2);
  // Launches at the clock's ends saturate instead of wrapping round.
  EXPECT_EQ(T::landingTime(8, kMax - 10), kMax);
  EXPECT_EQ(T::landingTime(kMax, 0), kMax);
  EXPECT_EQ(T::launchTime(kMax, kMax), kMax);
  EXPECT_EQ(T::landedCount(kMax, 8, kMin), 8);
  EXPECT_EQ(T::landedCount(kMin, 8, kMax), 0);
  EXPECT_EQ(T::rollingValue(kMin, 1, 2, kMax, kMax), 1);
  EXPECT_EQ(T::coin(0, kMax, kMin, {0, 0}, {1, 1}, 34), std::nullopt);
  EXPECT_EQ(T::pulseScale(kMax, kMax, kMax), 1.0);
}

TEST(CoinToss, ACoinArcsOverBothEndsWhileItTurns) {
  const ui::Point from{20, 200}, to{220, 200};
  struct Case {
    std::int64_t at;  // since coin 2's launch
    std::optional<T::Coin> pose;
  };
  const Case cases[] = {
      {-1, std::nullopt},
      {0, T::Coin{.at = {20, 200}, .flipX = 1, .scale = 1, .alpha = 0}},
      {140, T::Coin{.at = {45, 200 - 34 * (1 - (1 - 0.25 / 0.74) * (1 - 0.25 / 0.74))},
                    .flipX = std::cos(std::numbers::pi / 2),
                    .scale = 0.97,
                    .alpha = 1}},
      {280, T::Coin{.at = {120, 200 - 34 * (1 - (1 - 0.5 / 0.74) * (1 - 0.5 / 0.74))},
                    .flipX = -1,
                    .scale = 0.94,
                    .alpha = 1}},
      {560, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const auto pose = T::coin(2, kLaunch + 140 + c.at, kLaunch, from, to, 34);
    ASSERT_EQ(pose.has_value(), c.pose.has_value());
    if (!pose) continue;
    EXPECT_NEAR(pose->at.x, c.pose->at.x, 1e-9);
    EXPECT_NEAR(pose->at.y, c.pose->at.y, 1e-9);
    EXPECT_NEAR(pose->flipX, c.pose->flipX, 1e-9);
    EXPECT_NEAR(pose->scale, c.pose->scale, 1e-9);
    EXPECT_NEAR(pose->alpha, c.pose->alpha, 1e-9);
  }
  // At τ = 0.74 it tops the arc, 34 points over the higher end.
  const auto top = T::coin(0, kLaunch + 414, kLaunch, {0, 200}, {100, 150}, 34);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->at.y, 150 - 34, 0.05);
  EXPECT_EQ(T::coin(-1, kLaunch, kLaunch, from, to, 34), std::nullopt);
}

// The coins a layer drew, by their rims (#D08A0E, at any opacity).
std::vector<ui::Rect> drawnCoins(ui::Harness& h) {
  std::vector<ui::Rect> rims;
  for (const auto& item : h.displayList()) {
    const auto* fill = std::get_if<ui::FillItem>(&item.content);
    const auto* colour = fill ? std::get_if<ui::RGBA>(&fill->paint) : nullptr;
    if (colour && colour->hex().starts_with("#D08A0E")) {
      rims.push_back(fill->path.transformed(item.transform).bounds());
    }
  }
  return rims;
}

// A layer over a 320 × 400 window.
ui::Harness showToss(ui::testkit::ViewFixture& f, MVCoinTossLayer layer) {
  return f.show(ui::View(layer).frame(320, 400), {.size = {320, 400}});
}

TEST(CoinTossLayer, DrawsOnlyTheCoinsInTheAirOnTheLayersOwnCoordinates) {
  ui::testkit::ViewFixture f;
  // 280 ms in: coins 0 to 4 have left and none landed; coin 4 leaves this very moment, faded
  // out, so four are seen.
  ui::Harness h = showToss(
      f,
      MVCoinTossLayer{
          .t = kLaunch + 280, .count = 8, .launch = kLaunch, .from = {40, 300}, .to = {260, 40}});
  const auto rims = drawnCoins(h);
  ASSERT_EQ(rims.size(), 4U);
  // Coin 3, 70 ms out (τ = 0.125), has moved 2τ² = 0.03125 of the way across.
  EXPECT_NEAR(rims.back().x + rims.back().width / 2, 40 + 220 * 0.03125, 1e-9);
  EXPECT_TRUE(h.accessibilityTree().children.empty());

  // Eight coins of an endless volley, a year into it, draw eight at the most.
  ui::Harness endless = showToss(f, MVCoinTossLayer{.t = kLaunch + 31'536'000'000,
                                                    .count = kMax,
                                                    .launch = kLaunch,
                                                    .from = {40, 300},
                                                    .to = {260, 40}});
  EXPECT_EQ(drawnCoins(endless).size(), 8U);
}

TEST(CoinTossLayer, BurstsSixFadingGoldRaysFromTheTarget) {
  ui::testkit::ViewFixture f;
  ui::Harness h = showToss(f, MVCoinTossLayer{.t = kLaunch + 840 + 250,
                                              .count = 5,
                                              .launch = kLaunch,
                                              .from = {40, 300},
                                              .to = {160, 100}});
  std::vector<ui::Rect> rays;
  for (const auto& item : h.displayList()) {
    const auto* stroke = std::get_if<ui::StrokeItem>(&item.content);
    if (!stroke) continue;
    EXPECT_EQ(std::get<ui::RGBA>(stroke->paint).hex(), "#FFC53D80");
    EXPECT_EQ(stroke->style.lineCap, ui::LineCap::round);
    rays.push_back(stroke->path.transformed(item.transform).bounds());
  }
  ASSERT_EQ(rays.size(), 6U);
  // Half way: from 19 to 25 points out; the first straight up from the target.
  EXPECT_NEAR(rays[0].x, 160, 1e-9);
  EXPECT_NEAR(rays[0].y, 100 - 25, 1e-9);
  EXPECT_NEAR(rays[0].height, 6, 1e-9);
  EXPECT_TRUE(drawnCoins(h).empty());
}

TEST(GardenTime, SecondsBecomeMillisecondsOnceAndStayInRange) {
  EXPECT_EQ(gardenMilliseconds(1.25), 1250);
  EXPECT_EQ(gardenMilliseconds(std::nan("")), 0);
  struct Case {
    double seconds;
    std::int64_t ms;
  };
  const Case cases[] = {{0.0004, 0},      {0.0625, 63},
                        {-0.0625, -63},   {12.3456, 12346},
                        {1e300, kMax},    {-std::numeric_limits<double>::infinity(), kMin},
                        {std::nan(""), 0}};
  for (const Case& c : cases) EXPECT_EQ(gardenWholeMilliseconds(c.seconds), c.ms) << c.seconds;
}

}  // namespace
}  // namespace MarvaneGarden
