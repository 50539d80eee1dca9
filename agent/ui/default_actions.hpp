#pragma once

// A window's default and cancel actions: the keys bound to its default button (Return) and
// its cancel button (Escape), and the same two actions offered to assistive technologies.
//
//   ui::Button("Save", save).modifier(ui::keyboardShortcut(ui::defaultActionKey()))
//   ui::Button("Cancel", close)
//       .modifier(ui::keyboardShortcut(ui::cancelActionKey()))
//       .disabled(busy)                        // Escape then does nothing at all
//   card.modifier(ui::accessibilityDefaultAction(complete))
//       .modifier(ui::accessibilityEscapeAction(dismiss))
//
// A control bound to a key keeps the key while it is disabled (input.hpp): a busy dialog
// whose cancel button is off is not closed by Escape through its exit command either.

#include <functional>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/view.hpp"

namespace ui {

inline KeyPress defaultActionKey() { return {.key = "Return"}; }
inline KeyPress cancelActionKey() { return {.key = "Escape"}; }

// The name of the escape action among an element's actions (AccessibilityElement::actions).
inline constexpr const char* kEscapeAction = "escape";

// What activating the view's element runs (its default action), in place of any other.
ViewModifier accessibilityDefaultAction(std::function<void()> action);
// The escape action of the view's element: what dismisses it.
ViewModifier accessibilityEscapeAction(std::function<void()> action);

}  // namespace ui
