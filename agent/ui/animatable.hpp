#pragma once

// A view rebuilt on every frame of an animated change from a number that runs from its old
// value to its new one, for what the drawn frames alone cannot show: a stagger per row, a
// strength clamped part of the way, a hit-test switch half way.
//
//   ui::Animatable(open ? 1.0 : 0.0, [](double p) {
//     return sheet.opacity(std::clamp(1 - p / 0.45, 0.0, 1.0)).allowsHitTesting(p < 0.5);
//   })
//
// The number animates when it changes in an update that animates (withAnimation), or with
// `animation` when one is given; it then takes the animation's curve (springs overshoot),
// from the value shown at the change, so a change part way carries on from there. Without
// an animation, or with reduce motion, or in a transaction that disables animations, it
// jumps. The views it builds are built afresh each frame, their state kept by identity.

#include <functional>
#include <optional>

#include "agent/ui/view.hpp"

namespace ui {

View Animatable(double value, std::function<View(double)> content,
                std::optional<Animation> animation = std::nullopt);

}  // namespace ui
