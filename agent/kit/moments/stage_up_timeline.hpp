#pragma once

// The stage-up show as pure functions of its time (milliseconds on the page's clock, 0 when
// the show starts): its instants, what the mascot shows, how it moves, the page's shake, the
// grow wobble, the words' arrivals, and two geometry helpers.
//
//   const MVStageUpMove m = MVStageUpMotion::move(t);   // scale, rotate, offset, fade the mascot
//   const MVStageUpBeat b = MVStageUpMotion::beat(t);   // the face and flags to draw it with

#include "agent/kit/moments/ease.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneDesign {

// The instants of the show, in milliseconds.
namespace MVStageUpTimes {
inline constexpr double stretchAt = 350;  // entrance over; the mascot stretches; surprised
inline constexpr double chargeAt = 650;   // squash and tremble, gathering energy; determined
inline constexpr double growAt = 1150;    // grown stage, jump, grow pop, shake, first burst
inline constexpr double eyebrowAt = 1500;
inline constexpr double landAt = 1550;   // lands and squashes; joy
inline constexpr double titleAt = 1700;  // the title slams in; the second burst
inline constexpr double stillAt = 1800;  // the mascot's move is over
inline constexpr double lineAt = 2000;
inline constexpr double buttonAt = 2300;
inline constexpr double restAt = 2600;  // cheering ends; the mascot rests
}  // namespace MVStageUpTimes

// What the mascot shows at a moment.
struct MVStageUpBeat {
  enum class Face { happy, surprised, determined, excited, joy };
  Face face = Face::happy;
  bool cheering = false;
  bool grown = false;
  bool resting = false;

  // Joy, grown and resting, not cheering: every time from the rest on.
  static MVStageUpBeat settled() { return {Face::joy, false, true, true}; }
  friend bool operator==(const MVStageUpBeat&, const MVStageUpBeat&) = default;
};

// The mascot's transform: scale (about its bottom centre), rotation (degrees, clockwise,
// about the same point), offset (points, y downwards) and opacity, applied in that order.
struct MVStageUpMove {
  double scaleX = 1;
  double scaleY = 1;
  double dx = 0;
  double dy = 0;
  double rotation = 0;
  double alpha = 1;

  static MVStageUpMove identity() { return {}; }
  friend bool operator==(const MVStageUpMove&, const MVStageUpMove&) = default;
};

namespace MVStageUpMotion {

// Fast start and long soft stop; slow start and fast end.
inline constexpr MVEase pop{0.2, 0.8, 0.3, 1};
inline constexpr MVEase gather{0.55, 0, 1, 0.45};
double popValue(double progress);
double gatherValue(double progress);

MVStageUpMove move(double t);
MVStageUpBeat beat(double t);
// The page content's horizontal offset: three decaying swings from the grow instant.
double shake(double t);

struct Grow {
  double scale = 1;
  double tilt = 0;  // degrees
};
// The grown mascot's wobble, about its bottom centre, on top of the move.
Grow grow(double t);
// 0 until `at`, then 300 ms of the pop curve to 1.
double arrival(double t, double at);

struct Slam {
  double scale = 1;
  double opacity = 1;
};
Slam slam(double t);

struct Bounce {
  double rise = 0;  // points, positive downwards
  double scale = 1;
  double opacity = 1;
};
Bounce bounce(double t);

}  // namespace MVStageUpMotion

namespace MVStageUpGeometry {
// Where the confetti starts, as the rise of the burst origin.
inline constexpr double confettiRise = 0.84;
// (width / 2, height − 0.8 × height × rise) in the mascot box.
ui::Point burstOrigin(double width, double height, double rise);
// Points per unit of the 260-unit-wide mascot art.
double artScale(double width);
}  // namespace MVStageUpGeometry

}  // namespace MarvaneDesign
