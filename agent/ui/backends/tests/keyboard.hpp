#pragma once

// Keys for window tests, through the X server's test extension on a display connection of the
// test's own: keys pressed together and let go in the reverse order, and a key the server's
// keyboard lacks (a dead key) given a spare key code first, and pressed on the connection that
// mapped it (another may still hold the old keymap).
//
//   xtest::Keyboard keys(server.display());
//   keys.press({XK_dead_acute});
//   keys.press({XK_Control_L, XK_Shift_L, XK_u});

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

namespace ui::backends::xtest {

class Keyboard {
 public:
  explicit Keyboard(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Keyboard() {
    if (d_) XCloseDisplay(d_);
  }
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;
  bool ready() const { return d_ != nullptr; }
  void press(const std::vector<KeySym>& keys) {
    std::vector<unsigned> codes;
    for (KeySym k : keys) codes.push_back(codeOf(k));
    for (unsigned c : codes) XTestFakeKeyEvent(d_, c, True, 0);
    for (auto c = codes.rbegin(); c != codes.rend(); ++c) XTestFakeKeyEvent(d_, *c, False, 0);
    // Handled by the server before this returns: the test's next keys, sent on another
    // connection, cannot overtake these on a busy machine.
    XSync(d_, False);
  }

 private:
  unsigned codeOf(KeySym key) {
    if (const unsigned code = XKeysymToKeycode(d_, key); code != 0) return code;
    int low = 0, high = 0, per = 0;
    XDisplayKeycodes(d_, &low, &high);
    KeySym* map = XGetKeyboardMapping(d_, static_cast<KeyCode>(low), high - low + 1, &per);
    int spare = 0;
    for (int code = high; code >= low && spare == 0; --code) {
      bool empty = true;
      for (int i = 0; i < per; ++i)
        if (map[(code - low) * per + i] != NoSymbol) empty = false;
      if (empty) spare = code;
    }
    XFree(map);
    KeySym symbols[] = {key, key};
    XChangeKeyboardMapping(d_, spare, 2, symbols, 1);
    XSync(d_, False);
    return static_cast<unsigned>(spare);
  }
  Display* d_;
};

}  // namespace ui::backends::xtest
