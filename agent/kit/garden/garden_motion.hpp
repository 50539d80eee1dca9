#pragma once

// The garden's three easing curves, over a time t of 0…1 (held at the ends outside it):
// easeOut 1 − (1 − t)³, smooth t²(3 − 2t), and pop, a scale that starts at 0.6, overshoots to
// 1.22 at 0.4 and settles at exactly 1. A t that is no number reads as 0.
//
//   const double scale = MVGardenMotion::pop(elapsed / 0.5);

namespace MarvaneDesign::MVGardenMotion {

double easeOut(double t);
double smooth(double t);
double pop(double t);

}  // namespace MarvaneDesign::MVGardenMotion
