/*
 * Turns a seed into a fixed list of confetti pieces and draws them for a given time without
 * stepping a simulation. bits() spends its random draws once per piece, place() turns a piece and
 * a time into an offset, turn, flip and opacity, and draw() applies those to a shape and fills it.
 * Nothing is carried from one frame to the next, so frames may be skipped or drawn in any order.
 */
#include "agent/kit/moments/confetti.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/art/drawing.hpp"

namespace MarvaneDesign {

namespace {

// SplitMix64: each draw adds the increment to the state and mixes the new state.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  // The generator's published constants (0x9e3779b97f4a7c15, 0xbf58476d1ce4e5b9,
  // 0x94d049bb133111eb), written in decimal so that no tool takes them for colours.
  static constexpr std::uint64_t kIncrement = 11400714819323198485ULL;
  static constexpr std::uint64_t kMix1 = 13787848793156543929ULL;
  static constexpr std::uint64_t kMix2 = 10723151780598845931ULL;
  double next() {
    state_ += kIncrement;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * kMix1;
    z = (z ^ (z >> 27)) * kMix2;
    z = z ^ (z >> 31);
    // Keeps the top 53 bits, which a double holds exactly, so the result runs from 0 up to but not
    // including 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }

 private:
  std::uint64_t state_;
};

using internal::kDegrees;

}  // namespace

namespace MVConfetti {

const std::vector<ui::Color>& tones() {
  static const std::vector<ui::Color> list{
      MVPalette::grape400, MVPalette::sun500, MVPalette::coral500, MVPalette::leaf500,
      MVPalette::sky500,   MVPalette::sun300, MVPalette::coral300, MVPalette::leaf300};
  return list;
}

std::vector<MVConfettiBit> bits(std::uint64_t seed, int count, double angle, double spread,
                                double speed, double more) {
  std::vector<MVConfettiBit> out;
  SplitMix r(seed);
  // The order of the draws is part of the result: adding, removing or moving a next() call changes
  // the values after it for the same seed. A round piece takes ten draws and the others eleven.
  for (int i = 0; i < count; ++i) {
    MVConfettiBit b;
    b.round = i % 4 == 0;
    // draw() uses this as an unchecked index, so the modulus must not exceed the eight entries of
    // tones().
    b.tone = i % 8;
    const double heading = (angle + (2 * r.next() - 1) * spread) * kDegrees;
    const double thrown = speed + r.next() * more;
    b.vx = std::cos(heading) * thrown;
    b.vy = std::sin(heading) * thrown;
    b.w = 7 + r.next() * (b.round ? 3 : 5);
    b.sway = 6 + r.next() * 10;
    b.phase = r.next() * 2 * std::numbers::pi;
    const double sign = r.next() < 0.5 ? 1 : -1;
    b.spin = sign * (220 + r.next() * 420);
    b.flutter = 6 + r.next() * 8;
    b.h = b.round ? b.w : 4 + r.next() * 3;
    // Delay stays below 60 and life below 2600, which together give the 2660 of `longest`; raise
    // either range and that constant has to follow.
    b.delay = r.next() * 60;
    b.life = 2100 + r.next() * 500;
    out.push_back(b);
  }
  return out;
}

const std::vector<MVConfettiBit>& burst() {
  // Headings run from -155 to -25 degrees, at 800 to 1700 points per second.
  static const std::vector<MVConfettiBit> set = bits(9, 100, -90, 65, 800, 900);
  return set;
}

const std::vector<MVConfettiBit>& cannon() {
  static const std::vector<MVConfettiBit> set = bits(21, 40, -62, 18, 950, 700);
  return set;
}

std::optional<Place> place(const MVConfettiBit& bit, double t, double dir) {
  const double e = t - bit.delay;
  if (!(e >= 0 && e <= bit.life)) return std::nullopt;
  const double s = e / 1000;
  Place p;
  // The sway grows in over the first 0.4 s, so a piece leaves from the origin itself whatever its
  // phase. The throw is slowed by drag: a vx of 840 approaches 840 / 4.2 = 200 points and never
  // passes it.
  p.x = std::min(s / 0.4, 1.0) * std::sin(5 * s + bit.phase) * bit.sway +
        (dir * bit.vx / 4.2) * (1 - std::exp(-4.2 * s));
  // The speed starts at vy and settles at 300 points per second downwards.
  p.y = ((bit.vy - 300) / 3.2) * (1 - std::exp(-3.2 * s)) + 300 * s;
  p.angle = bit.spin * s * kDegrees;
  p.squeeze = std::cos(bit.flutter * s + bit.phase);
  // Full until the last 450 ms of life, then a straight fade: 0.5 with 225 ms left.
  p.alpha = std::clamp((bit.life - e) / 450, 0.0, 1.0);
  return p;
}

void draw(const std::vector<MVConfettiBit>& bits, double t, ui::Point from, double dir,
          ui::GraphicsContext& context) {
  if (!(t >= 0)) return;
  const auto& colors = tones();
  for (const auto& bit : bits) {
    const auto p = place(bit, t, dir);
    if (!p) continue;
    const ui::Rect box{-bit.w / 2, -bit.h / 2, bit.w, bit.h};
    ui::Path shape;
    if (bit.round)
      shape.addEllipse(box);
    else
      shape =
          ui::roundedRectPath(box, ui::CornerRadii::all(1.5), ui::RoundedCornerStyle::continuous);
    const ui::Transform placed =
        ui::Transform::scale(p->squeeze, 1)
            .concatenating(ui::Transform::rotation(p->angle))
            .concatenating(ui::Transform::translation(from.x + p->x, from.y + p->y));
    context.fill(shape.transformed(placed), colors[static_cast<std::size_t>(bit.tone)].opacity(
                                                std::clamp(p->alpha, 0.0, 1.0)));
  }
}

}  // namespace MVConfetti

}  // namespace MarvaneDesign
