#pragma once

// Confetti as closed-form motion: every piece is made once from a seed, and where it is at any
// time is a function of that time alone. A view keeps only its burst's start and draws every
// piece for the time since into a canvas.
//
//   ui::Canvas([t](ui::GraphicsContext& g, ui::Size s) {
//     MVConfetti::draw(MVConfetti::burst(), t, {s.width / 2, s.height * 0.32}, 1, g);
//   })
//
// The same seed always gives the same pieces; a direction of −1 mirrors a burst's throw.

#include <cstdint>
#include <optional>
#include <vector>

#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

struct MVConfettiBit {
  double vx = 0;       // points per second
  double vy = 0;       // points per second, negative upwards
  double sway = 0;     // points
  double phase = 0;    // radians
  double spin = 0;     // degrees per second, either sign
  double flutter = 0;  // radians per second
  double w = 0;
  double h = 0;
  bool round = false;
  int tone = 0;      // into MVConfetti::tones()
  double delay = 0;  // ms after the burst before it shows
  double life = 0;   // ms it lives after its delay
  friend bool operator==(const MVConfettiBit&, const MVConfettiBit&) = default;
};

namespace MVConfetti {

// The longest a burst can last, ms: the largest delay and the largest life.
inline constexpr double longest = 2660;

const std::vector<ui::Color>& tones();

// The pieces of a seeded burst: `count` pieces thrown at `angle` ± `spread` degrees, at
// `speed` plus up to `more` points per second.
std::vector<MVConfettiBit> bits(std::uint64_t seed, int count, double angle, double spread,
                                double speed, double more);
// The shared presets: a burst straight up and a cannon up and to the right.
const std::vector<MVConfettiBit>& burst();
const std::vector<MVConfettiBit>& cannon();

struct Place {
  double x = 0;  // points from the burst's origin
  double y = 0;
  double angle = 0;    // radians
  double squeeze = 1;  // horizontal scale −1…1
  double alpha = 1;
};
// Where a piece is `t` ms after its burst, or none while it is not visible (and for a time
// that is not a number).
std::optional<Place> place(const MVConfettiBit& bit, double t, double dir);
// Fills every visible piece, later pieces on top; nothing before the burst.
void draw(const std::vector<MVConfettiBit>& bits, double t, ui::Point from, double dir,
          ui::GraphicsContext& context);

}  // namespace MVConfetti

}  // namespace MarvaneDesign
