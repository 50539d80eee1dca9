#pragma once

// An X server of a test's own (Xvfb, from platform/testing), gone when the test's process ends,
// a person who clicks and types on it through the server's test extension, and pictures of
// its whole screen.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/geometry.hpp"
#include "platform/testing/private_x_server.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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
  // Button 1 is the primary button, 3 the secondary one.
  void click(Point at, unsigned button = 1) {
    moveTo(at);
    XTestFakeButtonEvent(d_, button, True, 0);
    XTestFakeButtonEvent(d_, button, False, 0);
    XFlush(d_);
  }
  void moveTo(Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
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
