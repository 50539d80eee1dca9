#pragma once

// An X server of a test's own (Xvfb, from platform/testing), gone when the test's process ends,
// a person who clicks and types on it through the server's test extension, and pictures of
// its whole screen.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/geometry.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#undef KeyPress
#undef None
#undef Bool

namespace ui::backends::xtest {

using PrivateXServer = platform::fixtures::PrivateXServer;
using platform::fixtures::sharedXServer;

// Input as a person makes it: the server's test extension moves the pointer, presses
// buttons and keys, and the server delivers them to the window under the pointer or with
// the keyboard. Each action is handled by the server before it returns, so input sent on
// another connection of the test (a second keyboard) keeps its place in the order.
class Person {
 public:
  explicit Person(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Person() {
    if (d_) XCloseDisplay(d_);
  }
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;
  bool ready() const { return d_ != nullptr; }
  // Button 1 is the primary button, 3 the secondary one.
  void click(Point at, unsigned button = 1) {
    moveTo(at);
    XTestFakeButtonEvent(d_, button, True, 0);
    XTestFakeButtonEvent(d_, button, False, 0);
    XSync(d_, False);
  }
  // Presses the primary button at `from`, moves to `to` in a few steps and releases there.
  void drag(Point from, Point to) {
    moveTo(from);
    XTestFakeButtonEvent(d_, 1, True, 0);
    for (int step = 1; step <= 4; ++step)
      moveTo({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    XTestFakeButtonEvent(d_, 1, False, 0);
    XSync(d_, False);
  }
  void moveTo(Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    XSync(d_, False);
  }
  void key(KeySym key) {
    const unsigned k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XSync(d_, False);
  }
  void press(unsigned button) {
    XTestFakeButtonEvent(d_, button, True, 0);
    XSync(d_, False);
  }
  void release(unsigned button) {
    XTestFakeButtonEvent(d_, button, False, 0);
    XSync(d_, False);
  }
  // A key held down until keyUp: the server repeats it meanwhile, as a keyboard does.
  void keyDown(KeySym key) {
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, key), True, 0);
    XSync(d_, False);
  }
  void keyUp(KeySym key) {
    XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, key), False, 0);
    XSync(d_, False);
  }
  // Clicks the primary button at `at` with `modifier` held.
  void clickWith(KeySym modifier, Point at) {
    moveTo(at);
    const unsigned m = XKeysymToKeycode(d_, modifier);
    XTestFakeKeyEvent(d_, m, True, 0);
    XTestFakeButtonEvent(d_, 1, True, 0);
    XTestFakeButtonEvent(d_, 1, False, 0);
    XTestFakeKeyEvent(d_, m, False, 0);
    XSync(d_, False);
  }
  // Turns the wheel `steps` steps where the pointer is: button 4 away from the user, 5
  // towards.
  void wheel(unsigned button, int steps) {
    for (int i = 0; i < steps; ++i) {
      XTestFakeButtonEvent(d_, button, True, 0);
      XTestFakeButtonEvent(d_, button, False, 0);
    }
    XSync(d_, False);
  }
  // The same with `modifier` held, then let go.
  void wheelWith(KeySym modifier, unsigned button, int steps) {
    const unsigned m = XKeysymToKeycode(d_, modifier);
    XTestFakeKeyEvent(d_, m, True, 0);
    wheel(button, steps);
    XTestFakeKeyEvent(d_, m, False, 0);
    XSync(d_, False);
  }
  void chord(KeySym modifier, KeySym key) {
    const unsigned m = XKeysymToKeycode(d_, modifier), k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, m, True, 0);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XTestFakeKeyEvent(d_, m, False, 0);
    XSync(d_, False);
  }

 private:
  Display* d_;
};

// The atoms a window manager reads in `property` of `window`.
inline std::set<std::string> atomsOf(Display* d, ::Window window, const char* property) {
  std::set<std::string> names;
  Atom type;
  int format;
  unsigned long n = 0, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, window, XInternAtom(d, property, False), 0, 64, False, XA_ATOM, &type,
                         &format, &n, &after, &data) == Success &&
      data != nullptr) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long a = 0; a < n; ++a) {
      char* atom = XGetAtomName(d, atoms[a]);
      names.insert(atom);
      XFree(atom);
    }
    XFree(data);
  }
  return names;
}

// The same of the top window titled `title` (without a window manager's frames around).
inline std::set<std::string> windowAtoms(const std::string& display, const std::string& title,
                                         const char* property) {
  std::set<std::string> names;
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return names;
  ::Window root = DefaultRootWindow(d), parent, *children = nullptr;
  unsigned count = 0;
  XQueryTree(d, root, &root, &parent, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    char* name = nullptr;
    if (!XFetchName(d, children[i], &name) || name == nullptr) continue;
    const bool match = title == name;
    XFree(name);
    if (match) names.merge(atomsOf(d, children[i], property));
  }
  if (children) XFree(children);
  XCloseDisplay(d);
  return names;
}

// The name of the cursor the server shows now, as the cursor theme named it.
inline std::string cursorOnScreen(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return {};
  std::string name;
  if (XFixesCursorImage* image = XFixesGetCursorImage(d)) {
    if (image->name != nullptr) name = image->name;
    XFree(image);
  }
  XCloseDisplay(d);
  return name;
}

// The whole screen as the server shows it now (the root window's pixels).
inline RenderedImage screenImage(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  const int width = d ? DisplayWidth(d, DefaultScreen(d)) : 1;
  const int height = d ? DisplayHeight(d, DefaultScreen(d)) : 1;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  XImage* image = d ? XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), AllPlanes, ZPixmap)
                    : nullptr;
  if (image != nullptr) {
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
            0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    cairo_surface_mark_dirty(out);
    XDestroyImage(image);
  }
  if (d) XCloseDisplay(d);
  return RenderedImage(out);
}

// Keeps a picture of the screen as $MARVANE_UI_SHOTS/`name`.png when that folder is set, for
// a person to look at what a test saw.
inline void keepScreenShot(const std::string& display, const std::string& name) {
  const char* folder = std::getenv("MARVANE_UI_SHOTS");
  if (folder == nullptr || *folder == 0) return;
  screenImage(display).writePng(std::string(folder) + "/" + name + ".png");
}

}  // namespace ui::backends::xtest
