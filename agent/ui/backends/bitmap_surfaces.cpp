/*
 * Turns decoded bitmaps of four bytes a pixel into Cairo ARGB32 surfaces and keeps each under its
 * bitmap's address. surfaceFor returns the kept surface or has convert make one, with the channel
 * places given by orderOf. Bitmaps are held weakly, so the cache does not keep them alive, but it
 * owns the surfaces. A surface stays after its bitmap is released until forgetReleased runs, a new
 * bitmap at that address is asked for, or the cache is destroyed.
 */
#include "agent/ui/backends/bitmap_surfaces.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace ui::backends {

namespace {

// Where a bitmap's channels sit in its four bytes, and how its alpha is to be read.
struct ChannelOrder {
  int red, green, blue, alpha;  // byte offsets; alpha -1 when the pixels are opaque
  bool premultiplied;
};

ChannelOrder orderOf(MarvaneMedia::BitmapAlpha mode) {
  using MarvaneMedia::BitmapAlpha;
  switch (mode) {
    case BitmapAlpha::none:
    case BitmapAlpha::noneSkipLast:
      // Opaque pixels count as premultiplied: convert gives them alpha 255, so multiplying would
      // change nothing.
      return {0, 1, 2, -1, true};
    case BitmapAlpha::noneSkipFirst:
      return {1, 2, 3, -1, true};
    case BitmapAlpha::premultipliedLast:
      return {0, 1, 2, 3, true};
    case BitmapAlpha::last:
      return {0, 1, 2, 3, false};
    case BitmapAlpha::premultipliedFirst:
      return {1, 2, 3, 0, true};
    case BitmapAlpha::first:
      return {1, 2, 3, 0, false};
    case BitmapAlpha::only:
      break;
  }
  return {3, 3, 3, 3, false};  // alpha only: black at that opacity
}

std::uint32_t premultiply(std::uint32_t channel, std::uint32_t alpha) {
  // Adding 127 rounds to the nearest: channel 100 at alpha 130 gives 13127 / 255 = 51, where plain
  // division would cut 50.98 to 50.
  return (channel * alpha + 127) / 255;
}

// Cairo's ARGB32: native 32-bit words, premultiplied, alpha in the top byte.
cairo_surface_t* convert(const MarvaneMedia::Bitmap& b) {
  if (b.width <= 0 || b.height <= 0) return nullptr;
  const auto width = static_cast<std::size_t>(b.width);
  const auto height = static_cast<std::size_t>(b.height);
  // The last row may stop at its last pixel, without padding: 3 rows of 10 pixels at 48 bytes a
  // row need 2 * 48 + 40 = 136 bytes, not 144.
  if (b.bytesPerRow < width * 4 || b.pixels.size() < b.bytesPerRow * (height - 1) + width * 4)
    return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height);
  // Cairo reports failure by a surface in an error state, not by null; it is still to be
  // destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  const ChannelOrder o = orderOf(b.alpha);
  const bool alphaOnly = b.alpha == MarvaneMedia::BitmapAlpha::only;
  unsigned char* data = cairo_image_surface_get_data(s);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(s));
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* in = b.pixels.data() + y * b.bytesPerRow;
    unsigned char* out = data + y * stride;
    for (std::size_t x = 0; x < width; ++x, in += 4) {
      const std::uint32_t a = o.alpha < 0 ? 255 : in[o.alpha];
      std::uint32_t r = alphaOnly ? 0 : in[o.red];
      std::uint32_t g = alphaOnly ? 0 : in[o.green];
      std::uint32_t bl = alphaOnly ? 0 : in[o.blue];
      if (!o.premultiplied) {
        r = premultiply(r, a);
        g = premultiply(g, a);
        bl = premultiply(bl, a);
      }
      // Premultiplied colour never exceeds its alpha; decoders from elsewhere may disagree.
      const std::uint32_t px =
          a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(bl, a);
      std::memcpy(out + x * 4, &px, 4);
    }
  }
  // The pixels were written without Cairo's knowledge, so it must be told before it draws from
  // them.
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace

BitmapSurfaces::~BitmapSurfaces() {
  for (auto& [key, held] : held_)
    if (held.surface != nullptr) cairo_surface_destroy(held.surface);
}

cairo_surface_t* BitmapSurfaces::surfaceFor(const MarvaneMedia::SharedBitmap& bitmap) {
  if (!bitmap) return nullptr;
  auto it = held_.find(bitmap.get());
  // A new bitmap at the address of one released since: convert it afresh.
  if (it != held_.end() && it->second.bitmap.lock() != bitmap) {
    if (it->second.surface != nullptr) cairo_surface_destroy(it->second.surface);
    held_.erase(it);
    it = held_.end();
  }
  // A null from convert is kept too, so a bitmap that cannot be converted is not tried again each
  // frame.
  if (it == held_.end()) it = held_.emplace(bitmap.get(), Held{bitmap, convert(*bitmap)}).first;
  return it->second.surface;
}

void BitmapSurfaces::forgetReleased() {
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->second.bitmap.expired()) {
      if (it->second.surface != nullptr) cairo_surface_destroy(it->second.surface);
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ui::backends
