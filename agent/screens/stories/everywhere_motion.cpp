/*
 * Turns a tile count and a time into positions, sizes, opacities and scales, with no state beyond
 * the constant lineup. Tiles start 80 ms apart from 500 ms on, and readyAt marks the end of the
 * last entrance. The ready fade, isReady and the hop are measured from that mark, so a change to
 * the tile timing moves them too.
 */
#include "agent/screens/stories/everywhere_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;

constexpr double kTileStart = 500;
constexpr double kTileGap = 80;
constexpr double kTileFor = 320;
constexpr double kReadyHopFor = 380;
constexpr double kArcRadius = 146;
constexpr double kArcCentreX = 175;
constexpr double kArcCentreY = 172;
constexpr double kFullSide = 44;
constexpr double kLeastSide = 26;

double easeOutSquare(double p) { return 1 - (1 - p) * (1 - p); }

}  // namespace

const std::vector<MVEverywhereTile>& MVEverywhereTile::lineup() {
  using MarvaneCore::StoreFamily;
  static const std::vector<MVEverywhereTile> tiles{
      {"ios", Look::thisPhone, StoreFamily::phone},   {"mac", Look::ready, StoreFamily::computer},
      {"windows", Look::soon, StoreFamily::computer}, {"chrome", Look::ready, StoreFamily::browser},
      {"edge", Look::ready, StoreFamily::browser},    {"firefox", Look::soon, StoreFamily::browser},
      {"opera", Look::soon, StoreFamily::browser}};
  return tiles;
}

double MVEverywhereMotion::readyAt(int count) {
  // Seven tiles give 6 × 80 + 500 + 320 = 1300 ms; none or one gives 820.
  return std::max(count - 1, 0) * kTileGap + kTileStart + kTileFor;
}

double MVEverywhereMotion::readyProgress(int count, double t) {
  return clamp01((t - readyAt(count)) / readyFade);
}

bool MVEverywhereMotion::isReady(int count, double t) { return t >= readyAt(count); }

double MVEverywhereMotion::hop(int count, double t) {
  const double u = t - readyAt(count);
  // Half a sine wave, highest at -8 after 190 ms and zero outside the 380 ms window.
  return u > 0 && u < kReadyHopFor ? -8 * std::sin(std::numbers::pi * u / kReadyHopFor) : 0;
}

MVEverywhereMotion::Entrance MVEverywhereMotion::tileEntrance(int order, double t) {
  const double x = t - (kTileStart + kTileGap * order);
  // Written as a negation so that a t that is not a number also gives the hidden starting state.
  if (!(x > 0)) return {0, 0.6};
  const double p = x / kTileFor;
  if (p > 1) return {1, 1};
  const double opacity = clamp01(p / 0.35);
  // The scale rises from 0.6 to 1.12 in the first 192 ms, then settles to 1 at 320 ms; the two
  // branches meet at 1.12.
  if (p < 0.6) return {opacity, 0.6 + 0.52 * easeOutSquare(p / 0.6)};
  return {opacity, 1.12 - 0.12 * easeOutSquare((p - 0.6) / 0.4)};
}

std::vector<int> MVEverywhereMotion::entranceOrder(const std::vector<MVEverywhereTile>& tiles) {
  const auto first = std::find_if(tiles.begin(), tiles.end(), [](const MVEverywhereTile& t) {
    return t.look == MVEverywhereTile::Look::thisPhone;
  });
  std::vector<int> order(tiles.size());
  // Rank 0 is kept for the first thisPhone tile and the rest keep their sequence: with it third of
  // four, the ranks are 1, 2, 0, 3.
  int next = first == tiles.end() ? 0 : 1;
  for (std::size_t i = 0; i < tiles.size(); ++i)
    order[i] = tiles.begin() + static_cast<std::ptrdiff_t>(i) == first ? 0 : next++;
  return order;
}

std::vector<ui::Point> MVEverywhereMotion::arcPoints(int count) {
  std::vector<ui::Point> points;
  for (int i = 0; i < count; ++i) {
    // A lone tile goes to the top, which also avoids dividing by zero. Seven tiles run from 195°
    // to -15° in steps of 35°.
    const double degrees = count == 1 ? 90 : 195 - 210.0 * i / (count - 1);
    const double a = degrees * std::numbers::pi / 180;
    points.push_back(
        {kArcCentreX + kArcRadius * std::cos(a), kArcCentreY - kArcRadius * std::sin(a)});
  }
  return points;
}

double MVEverywhereMotion::tileSide(int count) {
  if (count < 2) return kFullSide;
  // The 210° arc is about 535 points long; its share per gap, less 8 points of space, is the side.
  // Twelve tiles get about 40.6, seven are capped at 44 and seventeen are raised to 26.
  const double h = kArcRadius * 7 * std::numbers::pi / 6 / (count - 1) - 8;
  return h >= kFullSide ? kFullSide : std::max(kLeastSide, h);
}

}  // namespace MarvaneStories
