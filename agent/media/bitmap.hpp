#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace MarvaneMedia {

// How the fourth byte of each pixel is to be read, as the decoder that made the bitmap
// reports it. Decoders of this module always give premultipliedLast; the other cases exist so
// that a bitmap from elsewhere says what it holds.
enum class BitmapAlpha {
  none,
  noneSkipLast,
  noneSkipFirst,
  premultipliedLast,
  premultipliedFirst,
  last,
  first,
  only,
};

// A decoded picture in sRGB with 8 bits per component, four bytes per pixel in the order
// red, green, blue, alpha, rows of bytesPerRow bytes from the top. Immutable once made: it is
// shared between the caches and the views that draw it.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::size_t bytesPerRow = 0;
  BitmapAlpha alpha = BitmapAlpha::premultipliedLast;
  std::vector<std::uint8_t> pixels;

  // Whether the pixels carry alpha at all.
  bool hasAlpha() const {
    return alpha != BitmapAlpha::none && alpha != BitmapAlpha::noneSkipLast &&
           alpha != BitmapAlpha::noneSkipFirst;
  }
  // Bytes the bitmap occupies, as the memory cache charges it.
  std::size_t cost() const { return bytesPerRow * static_cast<std::size_t>(height); }
};

using SharedBitmap = std::shared_ptr<const Bitmap>;

}  // namespace MarvaneMedia
