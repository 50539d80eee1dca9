/*
 * Checks declared sizes, premultiplies colour, reads the EXIF orientation and turns pixels to
 * match it. exifOrientation() yields a number from 1 to 8, and placedAt() maps one pixel for such
 * a number; oriented() applies that map to a whole picture. A value outside 2 to 8 leaves the
 * picture as it is. None of these functions keeps state between calls.
 */
#include <algorithm>
#include <cmath>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

bool withinLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits) {
  if (width <= 0 || height <= 0) return false;
  if (width > limits.maxSide || height > limits.maxSide) return false;
  // Both sides are capped by now, so the product cannot overflow: at the default maxSide of 30000
  // it is at most 900,000,000.
  return width * height <= limits.maxPixels;
}

void premultiply(std::uint8_t* rgba, std::size_t bytes) {
  for (std::size_t i = 0; i + 3 < bytes; i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = 0; c < 3; ++c) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 0 clears
      // the colour.
      rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
  }
}

std::pair<int, int> placedAt(int x, int y, int width, int height, int orientation) {
  switch (orientation) {
    case 2:  // mirrored
      return {width - 1 - x, y};
    case 3:  // half a turn
      return {width - 1 - x, height - 1 - y};
    case 4:  // upside down
      return {x, height - 1 - y};
    case 5:  // mirrored along the falling diagonal
      return {y, x};
    case 6:  // a quarter turn clockwise
      // In a picture 3 wide and 2 high, (0, 0) lands at (1, 0), the top right of the 2 × 3 result.
      return {height - 1 - y, x};
    case 7:  // mirrored along the rising diagonal
      return {height - 1 - y, width - 1 - x};
    case 8:  // a quarter turn counter-clockwise
      return {y, width - 1 - x};
    default:
      return {x, y};
  }
}

RawImage oriented(RawImage image, int orientation) {
  if (orientation < 2 || orientation > 8) return image;
  const int w = image.width;
  const int h = image.height;
  const bool turned = orientation > 4;
  RawImage out{turned ? h : w, turned ? w : h, image.hasAlpha, {}};
  out.rgba.resize(image.rgba.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto [px, py] = placedAt(x, y, w, h, orientation);
      const auto from = (static_cast<std::size_t>(y) * w + x) * 4;
      const auto to = (static_cast<std::size_t>(py) * out.width + px) * 4;
      std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  out.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return out;
}

int exifOrientation(platform::ByteView exif) {
  if (exif.size() >= 6 && exif[0] == 'E' && exif[1] == 'x' && exif[2] == 'i' && exif[3] == 'f' &&
      exif[4] == 0 && exif[5] == 0) {
    // TIFF offsets count from the byte-order mark, so the prefix has to go before any is read.
    exif = exif.subspan(6);
  }
  if (exif.size() < 8) return 1;
  const bool little = exif[0] == 'I' && exif[1] == 'I';
  if (!little && !(exif[0] == 'M' && exif[1] == 'M')) return 1;
  const auto read16 = [&](std::size_t at) -> std::uint32_t {
    return little ? exif[at] | (exif[at + 1] << 8) : (exif[at] << 8) | exif[at + 1];
  };
  const auto read32 = [&](std::size_t at) -> std::uint64_t {
    return little ? std::uint64_t(read16(at)) | (std::uint64_t(read16(at + 2)) << 16)
                  : (std::uint64_t(read16(at)) << 16) | read16(at + 2);
  };
  if (read16(2) != 42) return 1;
  const std::uint64_t ifd = read32(4);
  // Subtracting only after the first test keeps the unsigned difference from wrapping.
  if (ifd > exif.size() || exif.size() - ifd < 2) return 1;
  const std::uint32_t count = read16(static_cast<std::size_t>(ifd));
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = ifd + 2 + std::uint64_t(i) * 12;
    if (entry + 12 > exif.size()) return 1;
    const auto at = static_cast<std::size_t>(entry);
    if (read16(at) != 0x0112) continue;
    if (read16(at + 2) != 3) return 1;  // orientation is a SHORT
    // A SHORT fills the first two bytes of the four-byte value field in either byte order.
    const std::uint32_t value = read16(at + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace MarvaneMedia::internal
