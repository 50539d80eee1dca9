#pragma once

// A coin toss: coin after coin leaves a start point, flies over an arc while spinning and lands
// on a target; when the last one lands, six gold rays burst from the target while it bumps.
// MVCoinToss holds the timing, pure functions of the caller's clock in milliseconds, so that a
// counter or a bump keeps in step with the coins; MVCoinTossLayer draws one moment of it.
//
//   const std::int64_t now = gardenMilliseconds(clock.seconds());   // the house clock is seconds
//   stack.modifier(ui::coordinateSpace(std::string(MVCoinToss::spaceName)))
//       .overlay(MVCoinTossLayer{.t = now, .count = 8, .launch = start, .from = a, .to = b});
//   balance = MVCoinToss::rollingValue(now, before, after, 8, start);
//
// A count of 0 or less throws nothing: the counter shows the new value at once, with no bump
// and no burst. Times far apart saturate instead of overflowing.

#include <cstdint>
#include <optional>
#include <string_view>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden {

namespace MVCoinToss {

// The caller's pause between the reward and the first launch.
inline constexpr std::int64_t leadIn = 300;
inline constexpr std::int64_t stagger = 70;          // between two launches
inline constexpr std::int64_t flightDuration = 560;  // of one coin
inline constexpr std::int64_t burstDuration = 500;
inline constexpr std::int64_t pulseDuration = 360;
// How long the caller keeps the target's balance lit after the toss.
inline constexpr std::int64_t afterglow = 1800;
inline constexpr double arcHeight = 34;  // above the higher end point
inline constexpr double coinSize = 24;
// How far the caller lets the start point wander between tosses.
inline constexpr double startSpread = 200;
// The coordinate space in which coin targets report their coin's frame.
inline constexpr std::string_view spaceName = "mv.coin.toss";

// The pose of one flying coin.
struct Coin {
  ui::Point at;      // its centre
  double flipX = 1;  // the spin's squash, −1…1; negative shows the coin mirrored
  double scale = 1;  // 1 at launch, toward 0.88 at landing
  double alpha = 1;
  friend bool operator==(const Coin&, const Coin&) = default;
};

// 5 coins below 50, else 8.
int coinCount(std::int64_t amount);
std::int64_t launchTime(std::int64_t index, std::int64_t launch);
// When the last coin lands.
std::int64_t landingTime(std::int64_t count, std::int64_t launch);
// How many of the coins have landed by `now`.
std::int64_t landedCount(std::int64_t now, std::int64_t count, std::int64_t launch);
// What a counter shows while the coins land: from `oldValue` toward `newValue` by the coins
// landed; `newValue` at once for a spend or when no coin flies.
std::int64_t rollingValue(std::int64_t now, std::int64_t oldValue, std::int64_t newValue,
                          std::int64_t count, std::int64_t launch);
// The target's bump after the last landing; exactly 1 outside it.
double pulseScale(std::int64_t now, std::int64_t count, std::int64_t launch);
// The burst's progress 0…1 after the last landing; none outside it.
std::optional<double> burstProgress(std::int64_t now, std::int64_t count, std::int64_t launch);
// Coin `index`'s pose, or none while it has not left or once it has landed.
std::optional<Coin> coin(std::int64_t index, std::int64_t now, std::int64_t launch, ui::Point from,
                         ui::Point to, double arc);

}  // namespace MVCoinToss

// The flying coins and the burst at time `t`, over the view that declares the "mv.coin.toss"
// space (origin on origin). It reaches 80 points above its frame, so that arcs rising over
// the top stay seen; clicks pass through it and it says nothing.
struct MVCoinTossLayer {
  std::int64_t t = 0;  // now, in milliseconds
  std::int64_t count = 0;
  std::int64_t launch = 0;  // the first coin's launch, on the clock of `t`
  ui::Point from;
  ui::Point to;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
