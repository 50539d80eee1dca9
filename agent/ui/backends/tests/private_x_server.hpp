#pragma once

// An X server of a test's own (Xvfb, from platform/testing), gone when the test's process ends,
// and a person who clicks and types on it through the server's test extension.

#include <string>

#include "agent/ui/geometry.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress
#undef None
#undef Bool

namespace ui::backends::xtest {

using PrivateXServer = platform::fixtures::PrivateXServer;
using platform::fixtures::sharedXServer;

// Input as a person makes it: the server's test extension moves the pointer, presses
// buttons and keys, and the server delivers them to the window under the pointer or with
// the keyboard.
class Person {
 public:
  explicit Person(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Person() {
    if (d_) XCloseDisplay(d_);
  }
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;
  bool ready() const { return d_ != nullptr; }
  void click(Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    XTestFakeButtonEvent(d_, 1, True, 0);
    XTestFakeButtonEvent(d_, 1, False, 0);
    XFlush(d_);
  }
  void key(KeySym key) {
    const unsigned k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XFlush(d_);
  }
  void chord(KeySym modifier, KeySym key) {
    const unsigned m = XKeysymToKeycode(d_, modifier), k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, m, True, 0);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XTestFakeKeyEvent(d_, m, False, 0);
    XFlush(d_);
  }

 private:
  Display* d_;
};

}  // namespace ui::backends::xtest
