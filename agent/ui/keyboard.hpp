#pragma once

// Keys and focus: the keys a window delivers, and the modifiers through which views take
// focus and keys. The input router (input.hpp) keeps the focus and routes the keys.
//
//   ui::TextField("Name", name.binding())
//       .modifier(ui::focused(editing.binding()))
//       .modifier(ui::onExitCommand([editing] { editing.set(false); }))
//   ui::Button("Save", save).modifier(ui::keyboardShortcut({.key = "s", .command = true}))

#include <functional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

struct KeyPress {
  std::string key;  // "a", "Return", "Escape", "Tab", "ArrowLeft"…
  bool shift = false;
  bool command = false;  // the platform's command key (Ctrl on this desktop)
  bool option = false;   // Alt
  std::string text{};    // what the key types ("A" with shift), empty when it types nothing
  // The same keys, whatever they type: shortcuts name keys, not text.
  friend bool operator==(const KeyPress& a, const KeyPress& b) {
    return a.key == b.key && a.shift == b.shift && a.command == b.command && a.option == b.option;
  }
};

// The view takes focus (Tab reaches it, a click gives it) unless `focusable` is false.
ViewModifier focusable(bool focusable = true);
// Two-way: true while focus is on the view or inside it; setting it true moves focus to
// the first focusable view inside (the stand-in for a focus state), false ends it.
ViewModifier focused(Binding<bool> isFocused);
// Keys reaching the view while it or a view inside it has focus; `f` returns whether it
// handled the key.
ViewModifier onKeyPress(std::function<bool(const KeyPress&)> f);
// A key that presses this control wherever focus is.
ViewModifier keyboardShortcut(KeyPress shortcut);
// Runs `action` on the exit command (the Escape key) reaching the view.
ViewModifier onExitCommand(std::function<void()> action);

}  // namespace ui
