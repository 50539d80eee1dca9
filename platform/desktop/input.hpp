#pragma once

// Keys typed on the user's behalf into one particular window, and only that one.
//
//   using platform::desktop::KeyChord;
//   if (keys.sendTo(covered, {.modifiers = {KeyChord::Modifier::control}, .key = "w"}) ==
//       KeySendOutcome::sent) { ... }

#include <string>
#include <vector>

#include "platform/desktop/windows.hpp"

namespace platform::desktop {

struct KeyChord {
  enum class Modifier { shift, control, alt, super };
  // Held down, in order, around the key.
  std::vector<Modifier> modifiers;
  // The key by its X keysym name: "w", "Escape", "F4".
  std::string key;

  bool operator==(const KeyChord&) const = default;
};

enum class KeySendOutcome {
  sent,
  notActive,    // another window had the input when the keys were about to go: nothing was sent
  unknownKey,   // the key has no name the keyboard knows, or no key gives it
  unavailable,  // the display cannot take typed keys
};

class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // Presses and releases the chord, immediately after checking that `target` is the active
  // window and holds the keyboard focus; nothing can take the focus between the check and the
  // keys.
  virtual KeySendOutcome sendTo(WindowId target, const KeyChord& chord) = 0;
};

}  // namespace platform::desktop
