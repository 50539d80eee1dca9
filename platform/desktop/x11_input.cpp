#include "platform/desktop/x11_input.hpp"

#include <vector>

#include "platform/desktop/internal/x11_connection.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform::desktop {
namespace {

KeySym modifierKey(KeyChord::Modifier modifier) {
  switch (modifier) {
    case KeyChord::Modifier::shift:
      return XK_Shift_L;
    case KeyChord::Modifier::control:
      return XK_Control_L;
    case KeyChord::Modifier::alt:
      return XK_Alt_L;
    case KeyChord::Modifier::super:
      return XK_Super_L;
  }
  return NoSymbol;
}

// The key codes to press, modifiers first and the key last; empty when one is not on the
// keyboard.
std::vector<KeyCode> keyCodes(Display* display, const KeyChord& chord) {
  std::vector<KeyCode> codes;
  for (auto modifier : chord.modifiers)
    codes.push_back(XKeysymToKeycode(display, modifierKey(modifier)));
  const KeySym key = XStringToKeysym(chord.key.c_str());
  codes.push_back(key == NoSymbol ? 0 : XKeysymToKeycode(display, key));
  for (KeyCode code : codes) {
    if (code == 0) return {};
  }
  return codes;
}

}  // namespace

Outcome<std::unique_ptr<X11KeyInput>, Unavailable> X11KeyInput::open(const X11Options& options) {
  auto connection = x11::Connection::open(options);
  if (!connection) return connection.error();
  if (!(*connection)->hasExtension("XTEST"))
    return Unavailable{Unavailable::Reason::missingExtension, "the X server has no XTEST"};
  return std::unique_ptr<X11KeyInput>(new X11KeyInput(std::move(*connection)));
}

X11KeyInput::X11KeyInput(std::unique_ptr<x11::Connection> connection)
    : connection_(std::move(connection)) {}

X11KeyInput::~X11KeyInput() = default;

KeySendOutcome X11KeyInput::sendTo(WindowId target, const KeyChord& chord) {
  std::lock_guard lock(mutex_);
  if (connection_->broken()) return KeySendOutcome::unavailable;
  Display* display = connection_->display();
  const std::vector<KeyCode> codes = keyCodes(display, chord);
  if (codes.empty()) return KeySendOutcome::unknownKey;

  XGrabServer(display);
  const bool meant = targetHasFocus(target);
  if (meant) {
    for (KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
      XTestFakeKeyEvent(display, *code, False, CurrentTime);
  }
  // The server turns the fake keys into events before it serves anyone else.
  connection_->sync();
  XUngrabServer(display);
  connection_->sync();
  return meant ? KeySendOutcome::sent : KeySendOutcome::notActive;
}

bool X11KeyInput::targetHasFocus(WindowId target) {
  const auto active = connection_->numbers(connection_->root(), "_NET_ACTIVE_WINDOW");
  if (active.empty() || active.front() != target) return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(connection_->display(), &focus, &revert);
  // Keys go to the focus window; it must be the target or one of its own windows.
  for (int depth = 0; depth < 64 && focus != 0 && focus != PointerRoot; ++depth) {
    if (focus == target) return true;
    Window rootWindow = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(connection_->display(), focus, &rootWindow, &parent, &children, &count) == 0)
      return false;
    if (children != nullptr) XFree(children);
    if (parent == rootWindow) return false;
    focus = parent;
  }
  return false;
}

}  // namespace platform::desktop
