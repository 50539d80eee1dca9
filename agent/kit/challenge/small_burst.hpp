#pragma once

// A small spray of coloured bits thrown out of a control, made once from a fixed seed so the
// same seed always gives the same spray. MVXorWowRandom is the xorwow generator (Marsaglia's
// xorshift with a Weyl sequence) whose sequence for a seed is fixed bit for bit.
//
//   static const auto bits = MVSmallBurst::makeBits(14, 11, 75, 430);
//   canvas: MVSmallBurst::draw(bits, ctx, elapsedMs, {w / 2, h / 2}, 900);

#include <cstdint>
#include <optional>
#include <vector>

#include "agent/ui/canvas.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneDesign {

// The state is kept unsigned so that the wrap modulo 2^32 is defined; results are handed out
// as the signed values the sequence is known by.
struct MVXorWowRandom {
  std::uint32_t x = 0, y = 0, z = 0, w = 0, v = 0, addend = 0;

  explicit MVXorWowRandom(std::int32_t seed);

  std::int32_t nextInt();
  double nextFloat();  // [0, 1) with 24 bits of resolution
  bool nextBoolean();  // whether the next value is negative

 private:
  std::uint32_t step();
};

struct MVBurstBit {
  double vx = 0;     // comes to rest vx / 3 points from the origin
  double vy = 0;     // negative is up
  double w = 0;      // points
  double h = 0;      // points
  double spin = 0;   // degrees per second, signed
  double phase = 0;  // radians, of the flip
  int tone = 0;      // index into MVSmallBurst::palette()
  bool round = false;

  friend bool operator==(const MVBurstBit&, const MVBurstBit&) = default;
};

namespace MVSmallBurst {

// Where a bit is `elapsed` ms into a spray of `life` ms, relative to the origin.
struct Placement {
  double x = 0;
  double y = 0;
  double rotation = 0;  // radians
  double flip = 1;      // horizontal scale
  double opacity = 1;
};

const std::vector<ui::Color>& palette();

// A count of 0 or below gives no bits.
std::vector<MVBurstBit> makeBits(int count, std::int32_t seed, double spread, double speed);
// None outside 0 ≤ elapsed ≤ life (and for a non-finite elapsed).
std::optional<Placement> state(const MVBurstBit& bit, double elapsed, double life);
void draw(const std::vector<MVBurstBit>& bits, ui::GraphicsContext& ctx, double elapsed,
          ui::Point origin, double life);

}  // namespace MVSmallBurst

}  // namespace MarvaneDesign
