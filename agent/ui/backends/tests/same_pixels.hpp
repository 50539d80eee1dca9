#pragma once

// Whether two rendered images hold the same pixels to the bit, for the back end's tests.

#include <cairo.h>

#include <cstddef>
#include <cstring>

#include "agent/ui/backends/cairo_renderer.hpp"

namespace ui::backends::pixelcheck {

inline bool samePixels(const RenderedImage& a, const RenderedImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const int stride = cairo_image_surface_get_stride(a.surface());
  if (stride != cairo_image_surface_get_stride(b.surface())) return false;
  return std::memcmp(cairo_image_surface_get_data(a.surface()),
                     cairo_image_surface_get_data(b.surface()),
                     static_cast<std::size_t>(stride) * static_cast<std::size_t>(a.height())) == 0;
}

}  // namespace ui::backends::pixelcheck
