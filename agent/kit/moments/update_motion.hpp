#pragma once

// The update prompts' timeline constants, ms, and the four curves their motion eases by.

#include "agent/kit/moments/ease.hpp"

namespace MarvaneDesign::MVUpdateMotion {

inline constexpr double landAt = 1840;           // the parachute lands; the landing haptic
inline constexpr double settleAt = 2560;         // the optional intro is over; the skip target
inline constexpr double requiredSettleAt = 520;  // the required entrance is over
inline constexpr double momentSettleAt = 900;    // the after-update moment under reduce motion

inline constexpr MVEase descent{0.3, 0.55, 0.45, 1};  // the parachute fall
inline constexpr MVEase settle{0.25, 0.1, 0.25, 1};   // landing squash, required entrance
inline constexpr MVEase sway{0.42, 0, 0.58, 1};       // swing, nod, idle bob
inline constexpr MVEase fold{0.42, 0, 1, 1};          // the canopy folding away

}  // namespace MarvaneDesign::MVUpdateMotion
