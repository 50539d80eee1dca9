/*
 * Lets a test see and drive an X display through one Xlib connection. A capture becomes a plain
 * pixel array, which can then be searched for an exact colour or written as PNG without the
 * display. The box a search returns gives the centre point to click. Keys and clicks are injected
 * as fake XTest input, so they reach whichever window has the focus or lies under the pointer.
 * Check that the connection opened before capturing or sending input, because those calls use it
 * unchecked.
 */
#pragma once

// The test display as a picture and a pointer: a screenshot saved as PNG, the place of a colour
// on it, and a click through XTest.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace MarvaneBlockPage::browser {

// A failed capture leaves this at zero size with no pixels, so a colour search with a positive
// minimum finds nothing.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row after row
};

class Screen {
 public:
  explicit Screen(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~Screen() {
    if (display_) XCloseDisplay(display_);
  }
  // Not copyable, because two owners would close the same connection twice.
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  bool open() const { return display_ != nullptr; }

  Shot shoot() {
    Shot shot;
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, root, &attributes);
    XImage* image =
        XGetImage(display_, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.width = attributes.width;
    shot.height = attributes.height;
    // The cast comes before the multiplication so that the product is computed in size_t, not int.
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // The mask drops bits above the 24 colour bits, which would otherwise break the exact
        // comparison in find.
        shot.pixels[static_cast<std::size_t>(y) * shot.width + x] =
            static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
      }
    }
    XDestroyImage(image);
    return shot;
  }

  static bool save(const Shot& shot, const std::filesystem::path& png) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, shot.width, shot.height);
    // Cairo requires a flush before its memory is touched directly and a dirty mark afterwards.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < shot.height; ++y) {
      // The stride counts bytes and may include padding, so the offset is added to the byte
      // pointer before the cast.
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < shot.width; ++x) {
        row[x] = shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
      }
    }
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
  }

  // All four edges are inclusive: left 100 and right 301 give a centre of 200.
  struct Box {
    int left, top, right, bottom;
    int centreX() const { return (left + right) / 2; }
    int centreY() const { return (top + bottom) / 2; }
  };
  // The bounding box of the pixels of one colour, when at least `least` of them show.
  static std::optional<Box> find(const Shot& shot, std::uint32_t rgb, std::size_t least = 200) {
    // Starts inside out so that the first match sets every edge: in a 640 by 480 shot, a first hit
    // at (10, 20) gives 10, 20, 10, 20.
    Box box{shot.width, shot.height, -1, -1};
    std::size_t count = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.pixels[static_cast<std::size_t>(y) * shot.width + x] != rgb) continue;
        ++count;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    // With the default minimum, a patch of 10 by 19 pixels is ignored and one of 10 by 20 counts.
    if (count < least) return std::nullopt;
    return box;
  }

  // Presses the keys in order and lets them go in reverse, as a chord.
  void chord(const std::vector<KeySym>& keys) {
    for (const KeySym key : keys)
      XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, CurrentTime);
    // Reverse order keeps a modifier held for the whole key press: Control down, L down, L up,
    // Control up.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
      XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *it), False, CurrentTime);
    }
    XFlush(display_);
  }

  // Types lower-case letters, digits, ".", "/" and ":" one key after another, a little apart
  // so that none is lost.
  void type(std::string_view text) {
    for (const char c : text) {
      if (c == ':') {
        // A keycode carries no shift state, so the colon is typed as Shift and semicolon, as on a
        // US layout.
        chord({XK_Shift_L, XK_semicolon});
      } else {
        // Letters and digits are their own keysym names, but punctuation is not, so it is mapped
        // by hand.
        chord({c == '.'   ? XK_period
               : c == '/' ? XK_slash
                          : XStringToKeysym(std::string(1, c).c_str())});
      }
      // Waits until the server has processed the key events, so the pause starts after them.
      XSync(display_, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  }

  void click(int x, int y) {
    // The pointer moves first because button events carry no position; -1 means the screen the
    // pointer is on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
  }

 private:
  Display* display_;
};

}  // namespace MarvaneBlockPage::browser
