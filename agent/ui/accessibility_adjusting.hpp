#pragma once

// The order in which assistive technologies read a container's elements, and the actions of
// a view they adjust (a slider-like value stepped up and down):
//
//   title.modifier(ui::accessibilitySortPriority(1))  // read before its siblings at 0
//   strip.modifier(ui::accessibilityAdjustableAction([grip](ui::AccessibilityAdjustment a) {
//     grip.step(a == ui::AccessibilityAdjustment::increment ? 1 : -1);
//   }))

#include <functional>

#include "agent/ui/view.hpp"

namespace ui {

// The names of the two actions among an element's actions (AccessibilityElement::actions).
inline constexpr const char* kIncrementAction = "increment";
inline constexpr const char* kDecrementAction = "decrement";

// Elements of a higher priority are read first among those of their container (the root, or
// an element that contains its children); equal ones keep their order.
ViewModifier accessibilitySortPriority(double priority);

enum class AccessibilityAdjustment { increment, decrement };
// Makes the view's element adjustable, with an increment and a decrement action that run
// `adjust` with their direction.
ViewModifier accessibilityAdjustableAction(std::function<void(AccessibilityAdjustment)> adjust);

// Elements in the order their sort priorities give.
void sortByPriority(std::vector<AccessibilityElement>& elements);

}  // namespace ui
