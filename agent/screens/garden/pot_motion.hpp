#pragma once

// The curves of a pot's arrival, its growth into a new stage and its ribbon's stamp, as pure
// functions of the caller's progress 0…1 (absent: at rest). The pot sheet stamps its chip
// with the same stamp.
//
//   const auto arrival = MVPotMotion::arrival(planted);   // scale 0.6 → 1.08 → 1
//   pot.scaleEffect(arrival.scale, arrival.scale).opacity(arrival.opacity)
//
// A progress is held within 0…1 before a curve reads it, so a progress past its end leaves
// the pot at rest instead of shrinking it through zero into a mirror image; one that is no
// number counts as done.

#include <optional>

namespace MarvaneGarden::MVPotMotion {

struct Arrival {
  double scale = 1;
  double opacity = 1;
};
Arrival arrival(std::optional<double> planted);

struct Growth {
  bool showsSeed = false;  // the seed in its pot stands behind while the plant grows
  double seedFade = 0;
  double plantFade = 1;
  double stretchX = 1, stretchY = 1;  // the plant's, about its bottom centre
  double textShow = 1;                // the words' opacity; they rise 6 points into place
};
Growth growth(std::optional<double> grow);

struct Stamp {
  double scale = 1;
  double opacity = 1;
  double tilt = 0;  // radians, negative anticlockwise
};
// The stamp at its own progress m: from 1.9 times the chip's size and 12° anticlockwise to
// 0.92 at m = 0.6 and at rest at 1.
Stamp stamp(double m);
// A pot's stamp: over the last 40 % of `planted`, or of `grow` without it; at rest with neither.
Stamp potStamp(std::optional<double> planted, std::optional<double> grow);

}  // namespace MarvaneGarden::MVPotMotion
