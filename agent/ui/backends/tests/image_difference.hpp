#pragma once

// How far two drawings of the same size are apart, pixel by pixel: for tests that hold a
// resampling of ours against Cairo's or pixman's own, or a drawing to the bit against another.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui::backends::pixeltest {

struct ImageDifference {
  int most = 0;    // the largest difference of a channel
  int pixels = 0;  // how many pixels differ
};

inline ImageDifference imageDifference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const auto at = [](cairo_surface_t* s, int x, int y) {
    std::uint32_t p;
    std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4,
                4);
    return p;
  };
  ImageDifference d;
  for (int y = 0; y < cairo_image_surface_get_height(a); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(a); ++x) {
      const std::uint32_t p = at(a, x, y), q = at(b, x, y);
      if (p == q) continue;
      ++d.pixels;
      for (int shift = 0; shift < 32; shift += 8)
        d.most = std::max(d.most, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                           static_cast<int>((q >> shift) & 0xFF)));
    }
  return d;
}

// Whether two drawings are the same to the bit, their sizes too.
inline bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         cairo_image_surface_get_height(a) == cairo_image_surface_get_height(b) &&
         imageDifference(a, b).pixels == 0;
}

}  // namespace ui::backends::pixeltest
