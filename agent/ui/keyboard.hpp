#pragma once

// Keys and focus: the keys a window delivers, and the modifiers through which views take
// focus and keys. The input router (input.hpp) keeps the focus and routes the keys.
//
//   ui::TextField("Name", name.binding())
//       .modifier(ui::focused(editing.binding()))
//       .modifier(ui::onExitCommand([editing] { editing.set(false); }))
//   ui::Button("Save", save).modifier(ui::keyboardShortcut({.key = "s", .command = true}))
//   hold.modifier(ui::onKeyPress({" "}, {ui::KeyPhase::down, ui::KeyPhase::up}, [](auto& k) {
//     return k.phase == ui::KeyPhase::up ? release() : press();
//   }))

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Where a key is in its stroke: pressed, held (the keyboard repeating it) or let go.
enum class KeyPhase : unsigned { down = 1, repeat = 2, up = 4 };

// A set of phases; by default those of a key going down (pressed and held).
class KeyPhases {
 public:
  KeyPhases() : KeyPhases({KeyPhase::down, KeyPhase::repeat}) {}
  KeyPhases(std::initializer_list<KeyPhase> phases) {
    for (KeyPhase p : phases) bits_ |= static_cast<unsigned>(p);
  }
  static KeyPhases all() { return {KeyPhase::down, KeyPhase::repeat, KeyPhase::up}; }
  bool contains(KeyPhase p) const { return (bits_ & static_cast<unsigned>(p)) != 0; }

 private:
  unsigned bits_ = 0;
};

struct KeyPress {
  std::string key;  // "a", "Return", "Escape", "Tab", "ArrowLeft"…
  bool shift = false;
  bool command = false;  // the platform's command key (Ctrl on this desktop)
  bool option = false;   // Alt
  std::string text{};    // what the key types ("A" with shift), empty when it types nothing
  KeyPhase phase = KeyPhase::down;
  // The same keys, whatever they type: shortcuts name keys, not text. A held key is the
  // same stroke as a pressed one; a key let go is a stroke of its own, so that no
  // shortcut runs twice for one press.
  friend bool operator==(const KeyPress& a, const KeyPress& b) {
    return a.key == b.key && a.shift == b.shift && a.command == b.command && a.option == b.option &&
           (a.phase == KeyPhase::up) == (b.phase == KeyPhase::up);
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
// The same for the keys named in `keys` (any key when empty) in `phases` only: the way to
// hear a key let go, which the form above never hears.
ViewModifier onKeyPress(std::vector<std::string> keys, KeyPhases phases,
                        std::function<bool(const KeyPress&)> f);
// A key that presses this control wherever focus is.
ViewModifier keyboardShortcut(KeyPress shortcut);
// Runs `action` on the exit command (the Escape key) reaching the view.
ViewModifier onExitCommand(std::function<void()> action);

}  // namespace ui
