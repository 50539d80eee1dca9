#pragma once

// The challenge pieces' easing curves, pure functions of a progress: the back curve that
// overshoots and settles (its bounce sets how far), and two cubics. The rolling figures of
// the page and of the cards ease with the back curve.
//
//   const double e = MVEaseCurve::back(p, 0.18);   // 1.125 at its peak, exactly 1 at p = 1

namespace MarvaneDesign::MVEaseCurve {

// 0 at or below 0 and 1 at or above 1; between, 1 + (s + 1)c³ + s c² with c = t − 1 and
// s = 1 + 5.2 × bounce. A progress that is no number reads as 0.
double back(double t, double bounce);
// 1 − (1 − t)³, unclamped.
double outCubic(double t);
// 4t³ below one half, else 1 − (2 − 2t)³ / 2; unclamped.
double inOutCubic(double t);

}  // namespace MarvaneDesign::MVEaseCurve
