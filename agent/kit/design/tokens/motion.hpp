#pragma once

// The kit's shared movements: the press and release of raised controls, five springs
// from quick to settling, and the timings (seconds) of the breathing and holding
// exercises.
//
//   view.animation(MVMotion::press, isPressed)

#include "agent/ui/view.hpp"

namespace MarvaneDesign::MVMotion {

inline const ui::Animation press = ui::Animation::easeOut(0.09);
inline const ui::Animation release = ui::Animation::easeOut(0.13);
inline const ui::Animation quick = ui::Animation::spring(0.15, 0.85, 0);
inline const ui::Animation standard = ui::Animation::spring(0.25, 1, 0);
inline const ui::Animation emphasized = ui::Animation::spring(0.4, 1, 0);
inline const ui::Animation pop = ui::Animation::spring(0.42, 0.65, 0);
inline const ui::Animation settle = ui::Animation::spring(0.5, 0.85, 0);

// The names the base controls use for the same movements.
inline const ui::Animation& pressDown = press;
inline const ui::Animation& pressUp = release;
inline const ui::Animation& snappy = quick;
inline const ui::Animation& quickSpring = standard;
inline const ui::Animation& softSpring = pop;
// The names the wide pages and controls use.
inline const ui::Animation& pressIn = press;
inline const ui::Animation& pressOut = release;
inline const ui::Animation& snapSpring = quick;
inline const ui::Animation& popSpring = pop;
inline const ui::Animation& slideSpring = settle;
// The names the later screens' pieces use.
inline const ui::Animation& snap = quick;
inline const ui::Animation& briskSpring = quick;
inline const ui::Animation& selectSpring = pop;

inline constexpr double breatheIn = 4;
inline constexpr double breatheOut = 6;
inline constexpr double holdPledge = 3;
inline constexpr double holdSOS = 1.5;

}  // namespace MarvaneDesign::MVMotion
