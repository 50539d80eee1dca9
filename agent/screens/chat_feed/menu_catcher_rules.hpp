#pragma once

// What the message menu's catcher does with each event it hears before the window routes it:
// pass it or take it, and whether the menu asks to close. A plain table, so that every row can
// be checked on its own; the catcher only feeds it and acts on the answer.
//
//   auto v = MVWideMenuCatcherRules::decide({.kind = Kind::pointer, .inside = false});
//   // v.close: the menu asks to close; v.consume: the click goes no further
//
// The window tells the catcher of its own events only; a click in another window reaches the
// menu as that window taking the focus, which asks to close as well.

#include <optional>

#include "agent/screens/chat_feed/menu_keys.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneChatFeed::MVWideMenuCatcherRules {

struct Event {
  // A primary or other button going down; the secondary button; the wheel; a key.
  enum class Kind { pointer, secondary, wheel, key };
  Kind kind = Kind::pointer;
  bool inside = false;     // on one of the menu's pieces
  bool sameWindow = true;  // in the catcher's own window
  ui::KeyPress key{};      // for a key
};

struct Verdict {
  bool close = false;    // the menu asks once to be closed
  bool consume = false;  // the event reaches nothing further
  // A menu key to offer the layer first: taken when it handles it, else close and pass.
  std::optional<MVWideMenuKeys::Key> offer{};
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

// `quiet`: the catcher has asked to close already, or the menu says it is no longer open;
// every event then goes on untouched.
Verdict decide(const Event& event, bool quiet = false);

// The end of an offered key: taken when the layer handled it, else close and pass.
Verdict afterOffer(bool handled);

}  // namespace MarvaneChatFeed::MVWideMenuCatcherRules
