/*
 * Works out a volley of coins flying from one point to another, and draws it for a given moment.
 * The MVCoinToss functions keep no state: each result follows from the times and counts passed in,
 * so moments can be asked for in any order. The layer uses the launched and landed counts to find
 * the coins in the air, draws their poses, and draws a burst of rays after the last landing.
 * rollingValue and pulseScale follow the same landing times, so a counter can move in step with
 * the coins.
 */
#include "agent/screens/garden/coin_toss.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden {

namespace {

// Sums and differences of caller times are taken at twice the width and saturated back, so
// that times far apart never overflow.
__extension__ typedef __int128 TossWide;
__extension__ typedef unsigned __int128 TossWideUnsigned;

constexpr std::int64_t kTossMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kTossMin = std::numeric_limits<std::int64_t>::min();

// With now at the largest value and launch at -1 the difference is 2^63, one more than 64 bits
// hold, and comes back as the largest value.
std::int64_t saturatedTime(TossWide v) {
  if (v > kTossMax) return kTossMax;
  if (v < kTossMin) return kTossMin;
  return static_cast<std::int64_t>(v);
}

// The burst's rays, the coin's box and how far the layer reaches above its frame.
constexpr double kTossOverhang = 80;
constexpr double kTossMinFlip = 0.02;
constexpr double kTossRayWidth = 3;

// Negative until the last coin lands. The count has to be positive, which both callers check
// first.
TossWide sinceLastLanding(std::int64_t now, std::int64_t count, std::int64_t launch) {
  return TossWide{now} - MVCoinToss::landingTime(count, launch);
}

}  // namespace

namespace MVCoinToss {

// 49 gives five coins and 50 gives eight; zero and negative amounts give five too.
int coinCount(std::int64_t amount) { return amount < 50 ? 5 : 8; }

std::int64_t launchTime(std::int64_t index, std::int64_t launch) {
  return saturatedTime(TossWide{launch} + TossWide{stagger} * index);
}

// The last coin has index count - 1, so five coins land four staggers and one flight after the
// launch.
std::int64_t landingTime(std::int64_t count, std::int64_t launch) {
  return saturatedTime(TossWide{launch} + TossWide{stagger} * (TossWide{count} - 1) +
                       flightDuration);
}

std::int64_t landedCount(std::int64_t now, std::int64_t count, std::int64_t launch) {
  if (count <= 0) return 0;
  const TossWide sinceFirst = TossWide{now} - launch - flightDuration;
  // This return is needed because division truncates towards zero: a time just before the first
  // landing would otherwise count as one coin.
  if (sinceFirst < 0) return 0;
  // The first coin counts at the very moment it lands, hence the + 1; two staggers later three
  // have landed, capped at the count.
  return static_cast<std::int64_t>(std::min<TossWide>(count, sinceFirst / stagger + 1));
}

std::int64_t rollingValue(std::int64_t now, std::int64_t oldValue, std::int64_t newValue,
                          std::int64_t count, std::int64_t launch) {
  // A value that does not rise, or a volley without coins, shows the new value at once.
  if (oldValue >= newValue || count <= 0) return newValue;
  const std::int64_t landed = landedCount(now, count, launch);
  if (landed >= count) return newValue;
  // The rise is below 2^64 and the share of it no larger, so the sum comes back in range.
  const TossWideUnsigned rise =
      static_cast<TossWideUnsigned>(TossWide{newValue} - TossWide{oldValue});
  // Multiplying before dividing keeps the steps even: from 100 to 120 with five coins, two landed
  // give 20 * 2 / 5 = 8, so 108. The product stays below 2^127.
  const TossWideUnsigned share =
      rise * static_cast<TossWideUnsigned>(landed) / static_cast<TossWideUnsigned>(count);
  return saturatedTime(TossWide{oldValue} + static_cast<TossWide>(share));
}

double pulseScale(std::int64_t now, std::int64_t count, std::int64_t launch) {
  if (count <= 0) return 1;
  const TossWide d = sinceLastLanding(now, count, launch);
  if (d < 0 || d > pulseDuration) return 1;
  // Half a sine wave: 1 at the landing, 1.14 halfway through the pulse, and back to 1 at its end.
  return 1 + 0.14 * std::sin(std::numbers::pi * static_cast<double>(d) / pulseDuration);
}

// Runs from 0 at the last landing to 1 at the end of the burst, both included, and is empty
// outside that span.
std::optional<double> burstProgress(std::int64_t now, std::int64_t count, std::int64_t launch) {
  if (count <= 0) return std::nullopt;
  const TossWide d = sinceLastLanding(now, count, launch);
  if (d < 0 || d > burstDuration) return std::nullopt;
  return static_cast<double>(d) / burstDuration;
}

std::optional<Coin> coin(std::int64_t index, std::int64_t now, std::int64_t launch, ui::Point from,
                         ui::Point to, double arc) {
  if (index < 0) return std::nullopt;
  const TossWide sinceStart = TossWide{now} - launchTime(index, launch);
  // The end is excluded: at that moment landedCount already counts the coin, so it is not both in
  // the air and landed.
  if (sinceStart < 0 || sinceStart >= flightDuration) return std::nullopt;
  const double tau = static_cast<double>(sinceStart) / flightDuration;
  // Eases in and out: a quarter of the time covers 0.125 of the way, half covers 0.5, three
  // quarters cover 0.875.
  const double across = tau < 0.5 ? 2 * tau * tau : 1 - (2 - 2 * tau) * (2 - 2 * tau) / 2;
  // y grows downwards, so the peak lies arc above the higher end: from 300 to 100 with an arc of
  // 50 it is at 50.
  const double peak = std::min(from.y, to.y) - arc;
  double y;
  // The climb slows down over the first 74% of the flight and the fall speeds up over the rest.
  // Both give the peak at 0.74, so the path has no jump there.
  if (tau < 0.74) {
    const double rising = 1 - tau / 0.74;
    y = from.y + (peak - from.y) * (1 - rising * rising);
  } else {
    const double falling = (tau - 0.74) / 0.26;
    y = peak + (to.y - peak) * falling * falling;
  }
  // The coin makes one full turn, showing its other side halfway, shrinks to 0.88 and is fully
  // opaque after 8% of the flight.
  return Coin{.at = {from.x + (to.x - from.x) * across, y},
              .flipX = std::cos(2 * std::numbers::pi * tau),
              .scale = 1 - 0.12 * tau,
              .alpha = std::clamp(tau / 0.08, 0.0, 1.0)};
}

}  // namespace MVCoinToss

namespace {

// How many coins of an endless volley have left by `now`.
std::int64_t launchedCount(std::int64_t now, std::int64_t launch) {
  const TossWide since = TossWide{now} - launch;
  // The first coin leaves at launch itself, hence the + 1. The volley's size is not known here, so
  // the caller caps the result.
  return since < 0 ? 0 : saturatedTime(since / MVCoinToss::stagger + 1);
}

void drawTossCoin(ui::GraphicsContext& g, const MVCoinToss::Coin& pose) {
  const double half = MVCoinToss::coinSize / 2;
  // Edge-on, the coin keeps a sliver of its width and the side it turned to.
  double f = pose.flipX;
  if (std::abs(f) <= kTossMinFlip) f = f < 0 ? -kTossMinFlip : kTossMinFlip;
  g.save();
  // Together these put the coin's centre at pose.at: the outer pair places and scales its box, the
  // inner three narrow it about its own middle.
  g.translateBy(pose.at.x - half * pose.scale, pose.at.y - half * pose.scale);
  g.scaleBy(pose.scale, pose.scale);
  g.translateBy(half, half);
  g.scaleBy(f, 1);
  g.translateBy(-half, -half);
  MarvaneDesign::MVCoin::draw(g, pose.alpha);
  g.restore();
}

void drawTossBurst(ui::GraphicsContext& g, ui::Point to, double p) {
  // The rays reach from 14 to 24 at the start and from 24 to 26 at the end, so they move outwards
  // while shrinking from 10 to 2 long.
  const double inner = 14 + 10 * p;
  const double outer = inner + 2 + 8 * (1 - p);
  ui::StrokeStyle style;
  style.lineWidth = kTossRayWidth;
  style.lineCap = ui::LineCap::round;
  g.save();
  g.setOpacity(g.opacity() * (1 - p));
  for (int k = 0; k < 6; ++k) {
    // The first ray points straight up, the others follow at 60 degree steps.
    const double a = (60.0 * k - 90) * std::numbers::pi / 180;
    ui::Path ray;
    ray.moveTo({to.x + inner * std::cos(a), to.y + inner * std::sin(a)});
    ray.lineTo({to.x + outer * std::cos(a), to.y + outer * std::sin(a)});
    g.stroke(ray, MarvaneDesign::MVPalette::sun, style);
  }
  g.restore();
}

}  // namespace

ui::View MVCoinTossLayer::body(ui::Context&) const {
  return ui::Canvas([toss = *this](ui::GraphicsContext& g, ui::Size) {
           // The negative top padding below extends the canvas by the same overhang. This shift
           // cancels it, so from and to stay in the frame's coordinates and a coin at y = -30 is
           // drawn at 50 on the canvas.
           g.translateBy(0, kTossOverhang);
           // Only the coins in the air, however many the volley holds: they have left and not
           // landed, and lie in launch order, later ones on top.
           const std::int64_t last = std::min(toss.count, launchedCount(toss.t, toss.launch));
           for (std::int64_t i = MVCoinToss::landedCount(toss.t, toss.count, toss.launch); i < last;
                ++i) {
             if (auto pose = MVCoinToss::coin(i, toss.t, toss.launch, toss.from, toss.to,
                                              MVCoinToss::arcHeight)) {
               drawTossCoin(g, *pose);
             }
           }
           if (auto p = MVCoinToss::burstProgress(toss.t, toss.count, toss.launch)) {
             drawTossBurst(g, toss.to, *p);
           }
         })
      .padding(ui::Edges::only(ui::Edge::top), -kTossOverhang)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneGarden
