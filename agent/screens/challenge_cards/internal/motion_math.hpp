#pragma once

// The small numbers the room's motions share: a progress held to 0…1 (a value that is no
// number counts as the start) and the cubic ease out that most of them follow.

#include <algorithm>
#include <cmath>

namespace MarvaneChallengeCards::internal {

inline double unitClamp(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
inline double easeOutCubic(double c) { return 1 - std::pow(1 - c, 3); }

}  // namespace MarvaneChallengeCards::internal
