/*
 * Makes a small spray of confetti that can be replayed from a seed. `makeBits` draws the random
 * properties of each bit once; after that `state` works out where a bit is from the elapsed time
 * alone, and `draw` paints the bits at those places. No frame depends on the one before, so times
 * may be skipped or drawn again in any order.
 */
#include "agent/kit/challenge/small_burst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneDesign {

namespace {

constexpr std::uint32_t kXorWowWeyl = 362437;
constexpr int kXorWowWarmUp = 64;
constexpr double kBurstFall = 340;    // points per second squared, halved
constexpr double kBurstFadeMs = 300;  // the fade over a spray's last moments
constexpr double kBurstCornerRadius = 1.5;

}  // namespace

MVXorWowRandom::MVXorWowRandom(std::int32_t seed) {
  const auto s = static_cast<std::uint32_t>(seed);
  x = s;
  y = seed < 0 ? ~std::uint32_t{0} : std::uint32_t{0};  // the sign spread over every bit
  z = 0;
  w = 0;
  // The complement keeps the five words from all being zero: for seed 0 this one has every bit
  // set. From all zeros the shifts and xors could never produce anything else.
  v = ~s;
  addend = (s << 10) ^ (y >> 4);
  // Throws away the first 64 results so that similar seeds don't start with similar numbers.
  for (int i = 0; i < kXorWowWarmUp; ++i) step();
}

std::uint32_t MVXorWowRandom::step() {
  std::uint32_t t = x ^ (x >> 2);
  const std::uint32_t p = v;
  x = y;
  y = z;
  z = w;
  w = p;
  t = t ^ (t << 1) ^ p ^ (p << 4);
  v = t;
  addend += kXorWowWeyl;
  return t + addend;
}

std::int32_t MVXorWowRandom::nextInt() { return static_cast<std::int32_t>(step()); }

double MVXorWowRandom::nextFloat() {
  // Keeps the top 24 bits, which a float holds exactly, so the division by 2^24 gives a value from
  // 0 up to but not including 1.
  const auto high = static_cast<float>(step() >> 8);
  return static_cast<double>(high / 16777216.0f);
}

bool MVXorWowRandom::nextBoolean() { return (step() >> 31) == 1u; }

namespace MVSmallBurst {

const std::vector<ui::Color>& palette() {
  static const std::vector<ui::Color> colors{MVPalette::grape400, MVPalette::sun500,
                                             MVPalette::coral500, MVPalette::leaf500,
                                             MVPalette::sky500,   MVPalette::sun300};
  return colors;
}

// The order of the random draws is part of the result: adding, removing or moving one changes the
// spray for a given seed. Round bits skip the width draw, so they use five numbers where the
// others use six.
std::vector<MVBurstBit> makeBits(int count, std::int32_t seed, double spread, double speed) {
  std::vector<MVBurstBit> bits;
  if (count <= 0) return bits;
  bits.reserve(static_cast<std::size_t>(count));
  MVXorWowRandom random(seed);
  for (int i = 0; i < count; ++i) {
    MVBurstBit bit;
    // With y down, -90 degrees is straight up. A spread of 60 gives angles from -150 to -30.
    const double angle = ((random.nextFloat() * 2 - 1) * spread - 90) * std::numbers::pi / 180;
    const double s = (random.nextFloat() * 0.7 + 0.6) * speed;
    bit.round = i % 3 == 0;
    bit.w = bit.round ? 6 : random.nextFloat() * 3 + 7;
    bit.h = bit.round ? 6 : 4;
    const bool forward = random.nextBoolean();
    const double spin = random.nextFloat() * 300 + 300;
    bit.spin = forward ? spin : -spin;
    bit.phase = random.nextFloat() * 6.28;
    bit.tone = i % 6;
    bit.vx = std::cos(angle) * s;
    bit.vy = std::sin(angle) * s;
    bits.push_back(bit);
  }
  return bits;
}

std::optional<Placement> state(const MVBurstBit& bit, double elapsed, double life) {
  // Written as a negated range so that a NaN time is turned away too.
  if (!(elapsed >= 0 && elapsed <= life)) return std::nullopt;
  const double a = elapsed / 1000;
  // The launch speed decays as e^(-3a), and its integral is v / 3 × (1 - e^(-3a)), so a bit drifts
  // at most a third of its speed in points while the fall keeps growing.
  const double k = 1 - std::exp(-3 * a);
  return Placement{.x = bit.vx / 3 * k,
                   .y = bit.vy / 3 * k + kBurstFall * a * a,
                   .rotation = bit.spin * a * std::numbers::pi / 180,
                   .flip = std::cos(bit.phase + 9 * a),
                   .opacity = std::clamp((life - elapsed) / kBurstFadeMs, 0.0, 1.0)};
}

void draw(const std::vector<MVBurstBit>& bits, ui::GraphicsContext& ctx, double elapsed,
          ui::Point origin, double life) {
  if (!(elapsed >= 0 && elapsed <= life)) return;
  const auto& colors = palette();
  for (const MVBurstBit& bit : bits) {
    const auto at = state(bit, elapsed, life);
    if (!at) continue;
    const ui::Rect box{-bit.w / 2, -bit.h / 2, bit.w, bit.h};
    ui::Path shape;
    if (bit.round) {
      shape.addEllipse(box);
    } else {
      shape = ui::roundedRectPath(box, ui::CornerRadii::all(kBurstCornerRadius),
                                  ui::RoundedCornerStyle::continuous);
    }
    // Bits can come from any caller, so the tone is held to the six palette entries before it is
    // used as an index.
    const auto tone = static_cast<std::size_t>(std::clamp(bit.tone, 0, 5));
    ctx.save();
    // The shape is centred on 0,0, so it flips and turns about its own middle before being moved
    // to its place in the spray.
    ctx.concatenate(
        ui::Transform::scale(at->flip, 1)
            .concatenating(ui::Transform::rotation(at->rotation))
            .concatenating(ui::Transform::translation(origin.x + at->x, origin.y + at->y)));
    // Multiplies the opacity already set on the context, so a caller's own fade still counts; the
    // save and restore keep one bit's fade and transform from reaching the next.
    ctx.setOpacity(ctx.opacity() * at->opacity);
    ctx.fill(shape, colors[tone]);
    ctx.restore();
  }
}

}  // namespace MVSmallBurst

}  // namespace MarvaneDesign
