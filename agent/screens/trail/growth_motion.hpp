#pragma once

// The motion of a growth moment as pure values of the time elapsed, in milliseconds: a
// squash-and-stretch hop, a pop and a sway that a caller applies to the view it animates.
//
//   const auto hop = MVGrowthMotion::hop(MVGrowthMotion::Size::big, elapsedMs);
//   flame.scaleEffect(hop.scaleX, hop.scaleY, ui::UnitPoint::bottom()).offset(0, hop.dy)
//
// The caller owns the clock; every function may run each frame.

namespace MarvaneTrail::MVGrowthMotion {

inline constexpr int shortSpan = 420;
inline constexpr int longSpan = 650;
inline constexpr int fullSpan = 1300;

// A big moment (a new stage) or a small one (another day).
enum class Size : bool { small, big };

struct Hop {
  double scaleX = 1;
  double scaleY = 1;
  double dy = 0;  // negative is up
};
struct Turn {
  double scale = 1;
  double rotation = 0;  // degrees
};

Hop hop(Size size, double at);
Turn pop(Size size, double at);
// A small moment's gentle swing from 420 ms, one every 360 ms, until `until`; a big moment
// never sways. A time that is not a number rests.
Turn sway(Size size, double at, double until);

}  // namespace MarvaneTrail::MVGrowthMotion
