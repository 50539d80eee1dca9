/*
 * Every frame is computed from the elapsed time alone, with no state kept between calls.
 * MVJoinMotion::ball and landing both derive the current hop from hopIndex and kHopOrder, which
 * keeps the lighting of the keys in step with the ball. drawHop covers the wait; drawHopGather and
 * drawHopFade take the wait's final time as endMs to pick the ball up where it was. drawRestingHop
 * is a still pose that needs no time.
 */
#include "agent/screens/challenge_cards/join_hop.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/internal/motion_math.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

// The ball goes there and back, so a full round is four hops, or 1200 ms, and the middle key is
// landed on twice in it.
constexpr std::array<int, 4> kHopOrder{0, 1, 2, 1};
constexpr double kHopFirstLanding = 400;
constexpr double kHopEvery = 300;
constexpr double kHopKeyGap = 25;
constexpr double kHopKeyWidth = 14;
constexpr double kHopKeyHeight = 10;
constexpr double kHopKeyRadius = 3.2;
constexpr double kHopLipDrop = 2.5;
constexpr double kHopBallRadius = 5;

// The whole number of hops begun by `e` (e ≥ 400), as an index that cannot overflow.
long long hopIndex(double e) {
  const double n = std::floor((e - kHopFirstLanding) / kHopEvery);
  // Converting a double too large for long long is undefined, so the index is capped; NaN fails
  // the comparison and takes the cap as well.
  return n < 1e15 ? static_cast<long long>(n) : 1'000'000'000'000'000LL;
}
int hopKey(long long j) { return kHopOrder[static_cast<std::size_t>(j % 4)]; }

// The key's top is at cy + 13u − 10u = cy + 3u, and a ball of radius 5u resting on it has its
// centre at cy − 2u. A change to the key's height or the ball's radius has to be carried over
// here.
double restY(const MVHopPlace& at) { return at.cy - 2 * at.u; }

// A key `k` times its full size with its bottom on cy + 13u, its lip 2.5u × k below the face.
struct HopKey {
  double centreX;
  double bottom;
  double width;
  double height;
  double radius;
  double lipDrop;
  double glow;
  double opacity;
};

void drawHopKey(ui::GraphicsContext& g, const HopKey& key) {
  if (!(key.opacity > 0)) return;
  const ui::Rect face{key.centreX - key.width / 2, key.bottom - key.height, key.width, key.height};
  const auto rounded = [&key](ui::Rect r) {
    return ui::roundedRectPath(r, ui::CornerRadii::all(key.radius),
                               ui::RoundedCornerStyle::continuous);
  };
  const double glow = internal::unitClamp(key.glow);
  ui::Rect lip = face;
  lip.y += key.lipDrop;
  g.fill(rounded(lip),
         ui::mix(MVPalette::brand700, MVPalette::brand300, glow).opacity(key.opacity));
  g.fill(rounded(face),
         ui::mix(MVChallengeColor::lavender, ui::Color::white(), glow).opacity(key.opacity));
}

HopKey fullKey(int i, const MVHopPlace& at, double glow, double opacity) {
  return {at.cx + (i - 1) * kHopKeyGap * at.u,
          at.cy + 13 * at.u,
          kHopKeyWidth * at.u,
          kHopKeyHeight * at.u,
          kHopKeyRadius * at.u,
          kHopLipDrop * at.u,
          glow,
          opacity};
}

void drawBall(ui::GraphicsContext& g, ui::Point centre, ui::Size squash, double opacity, double u) {
  if (!(opacity > 0)) return;
  const double r = kHopBallRadius * u;
  const auto disc = [](double x, double y, double radius) {
    ui::Path p;
    p.addEllipse({x - radius, y - radius, 2 * radius, 2 * radius});
    return p;
  };
  // The origin moves to the ball's centre before scaling, so the squash acts about that centre.
  // Save and restore keep both transforms from reaching later drawing.
  g.save();
  g.translateBy(centre.x, centre.y);
  g.scaleBy(squash.width, squash.height);
  g.fill(disc(0, 1.5 * u, r), MVPalette::sun600.opacity(opacity));
  g.fill(disc(0, 0, r), MVPalette::sun500.opacity(opacity));
  g.fill(disc(-0.32 * r, -0.34 * r, 0.3 * r), ui::Color::white().opacity(0.75 * opacity));
  g.restore();
}

}  // namespace

namespace MVJoinMotion {

Ball ball(double e, const MVHopPlace& at) {
  const double u = at.u;
  const double rest = restY(at);
  // Also catches NaN, which leaves the ball invisible at its starting height.
  if (!(e >= 110)) return {{at.cx - kHopKeyGap * u, rest - 36 * u}, {1, 1}, 0};
  if (e < kHopFirstLanding) {
    // The fall covers 36u with the square of time: at 255 ms t = 0.5 and the ball has dropped 9u.
    // It is fully opaque after a third of the fall.
    const double t = (e - 110) / 290;
    return {{at.cx - kHopKeyGap * u, rest - 36 * u + 36 * u * t * t},
            {0.9, 1.12},
            std::min(1.0, 3 * t)};
  }
  // At 550 ms n = 0 and p = 0.5: the ball is halfway from the first key to the middle one, at cx −
  // 12.5u, and at the top of its 15u arc.
  const long long n = hopIndex(e);
  const double p = std::fmod(e - kHopFirstLanding, kHopEvery) / kHopEvery;
  const int from = hopKey(n) - 1;
  const int to = hopKey(n + 1) - 1;
  const double s = (1 - std::cos(std::numbers::pi * p)) / 2;
  const double m = std::min(p, 1 - p);
  // The squash acts only in the first and last 12% of a hop, 36 ms at each end, and is strongest
  // at contact.
  const double q = m < 0.12 ? 1 - m / 0.12 : 0;
  const double lift = std::sin(std::numbers::pi * p);
  const double zx = 1 + 0.22 * q - 0.08 * lift;
  const double zy = 1 - 0.25 * q + 0.12 * lift;
  // The last term of y lowers the centre as the ball flattens. At contact zy = 0.75, so the centre
  // drops 1.25u and the ball's lower edge stays on the key.
  return {{at.cx + kHopKeyGap * u * (from + (to - from) * s),
           rest - 60 * u * p * (1 - p) + 5 * u * (1 - zy)},
          {zx, zy},
          1};
}

std::optional<double> landing(int i, double e) {
  if (!(e >= kHopFirstLanding)) return std::nullopt;
  const long long n = hopIndex(e);
  // Searches backwards, so the latest landing wins, and four hops cover a whole round. At 1100 ms
  // n = 2: key 2 was hit 100 ms ago and key 0, found at j = 0, 700 ms ago. The lower bound keeps j
  // from going negative and indexing outside kHopOrder.
  for (long long j = n; j >= std::max(0LL, n - 3); --j)
    if (hopKey(j) == i) return e - (kHopFirstLanding + kHopEvery * static_cast<double>(j));
  return std::nullopt;
}

}  // namespace MVJoinMotion

void drawHop(ui::GraphicsContext& g, double e, const MVHopPlace& at) {
  for (int i = 0; i < 3; ++i) {
    // The keys appear one after another, the first from 30 to 180 ms and the last from 120 to 270
    // ms, all before the first landing at 400.
    const double a = internal::easeOutCubic(internal::unitClamp((e - 30 - 45 * i) / 150));
    if (a <= 0) continue;
    double glow = 0, bump = 0;
    if (const auto dt = MVJoinMotion::landing(i, e)) {
      // The glow takes 720 ms to fade, but the middle key is hit every 600 ms, so once lit it
      // never goes fully dark during the wait.
      glow = internal::unitClamp(1 - *dt / 720);
      bump = *dt < 150 ? std::sin(std::numbers::pi * *dt / 150) : 0;
    }
    const double k = 0.6 + 0.4 * a;
    HopKey key = fullKey(i, at, glow, a);
    // The press peaks 75 ms after the landing, 16% wider and 30% lower. The bottom edge is not
    // affected by it, so the key flattens downwards.
    key.width *= k * (1 + 0.16 * bump);
    key.height *= k * (1 - 0.3 * bump);
    key.radius *= k;
    key.lipDrop *= k;
    key.bottom += 6 * at.u * (1 - a);
    drawHopKey(g, key);
  }
  const MVJoinMotion::Ball b = MVJoinMotion::ball(e, at);
  drawBall(g, b.centre, b.squash, b.opacity, at.u);
}

void drawRestingHop(ui::GraphicsContext& g, const MVHopPlace& at) {
  for (int i = 0; i < 3; ++i) drawHopKey(g, fullKey(i, at, i == 1 ? 1 : 0, 1));
  drawBall(g, {at.cx, restY(at)}, {1, 1}, 1, at.u);
}

void drawHopGather(ui::GraphicsContext& g, double e, double endMs, const MVHopPlace& at) {
  // The gathering lasts 180 ms and draws nothing afterwards. At 90 ms a = 0.25: the outer keys
  // have moved from 25u to 18.75u off the centre, at 85% size and 75% opacity.
  const double c = e / 180;
  if (!(c < 1)) return;
  const double a = std::pow(std::max(0.0, c), 2);
  const double f = 1 - a;
  const double k = 1 - 0.6 * a;
  for (int i = 0; i < 3; ++i) {
    HopKey key = fullKey(i, at, 1, f);
    key.centreX += (at.cx - key.centreX) * a;
    key.width *= k;
    key.height *= k;
    key.radius *= k;
    key.lipDrop *= k;
    drawHopKey(g, key);
  }
  const ui::Point from = MVJoinMotion::ball(endMs, at).centre;
  drawBall(g, {from.x + (at.cx - from.x) * a, from.y + (at.cy - from.y) * a}, {1, 1}, f, at.u);
}

void drawHopFade(ui::GraphicsContext& g, double e, double endMs, const MVHopPlace& at) {
  const double d = internal::unitClamp(1 - e / 120);
  if (d <= 0) return;
  for (int i = 0; i < 3; ++i) drawHopKey(g, fullKey(i, at, 0, d));
  const MVJoinMotion::Ball b = MVJoinMotion::ball(endMs, at);
  // Multiplying by the ball's own opacity keeps it unseen when the wait ended before the ball had
  // appeared.
  drawBall(g, b.centre, {1, 1}, d * b.opacity, at.u);
}

}  // namespace MarvaneChallengeCards
