#pragma once

// What the format readers hand to the pipeline: helpers a caller of the media module never
// touches.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "agent/media/media_keys.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia::internal {

inline constexpr std::int64_t kLargestBucket = MediaBucket::all.back();

// Caps every decode honours before it allocates: bytes from the network are untrusted, and a
// picture whose declared size passes these is refused without being decoded. What a decode
// holds follows what the store needs, its largest bucket, rather than what a file may claim.
struct DecodeLimits {
  std::int64_t maxSide = 30000;          // either declared side, in pixels
  std::int64_t maxPixels = 120'000'000;  // declared width × height
  // Pixels a reader passes on row by row, at the size it reads them (after any scaling while
  // decoding): the work of one decode.
  std::int64_t maxStreamedPixels = 50'000'000;
  // A frame held whole at its stored size, where the format can neither scale nor stream it: a
  // progressive JPEG's coefficients, an interlaced PNG, a lossless WebP, an animation's canvas
  // and each of its frames. Twice the largest bucket squared covers a 12-megapixel photograph.
  std::int64_t maxFramePixels = 2 * kLargestBucket * kLargestBucket;
  // An animation's frames together, as declared.
  std::int64_t maxAnimationPixels = 16 * kLargestBucket * kLargestBucket;
  // The decoded bitmap: a taller or wider picture is decoded smaller than its bucket.
  std::int64_t maxOutputPixels = 2 * kLargestBucket * kLargestBucket;
};

// A file's pixel size as stored (before orientation) and its EXIF orientation (1 to 8).
struct Probe {
  std::int64_t width = 0;
  std::int64_t height = 0;
  int orientation = 1;
};

// Premultiplied RGBA, 8 bits per component, rows of width × 4 bytes.
struct RawImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;
};

// Whether declared sizes are within the caps.
bool withinLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits);

// The orientation an EXIF (TIFF) block states; 1 when it states none or cannot be read. The
// block may start with "Exif\0\0".
int exifOrientation(platform::ByteView exif);

// Multiplies colour by alpha in place (straight RGBA to premultiplied).
void premultiply(std::uint8_t* rgba, std::size_t bytes);
inline void premultiply(std::vector<std::uint8_t>& rgba) { premultiply(rgba.data(), rgba.size()); }

// Area-averaged resampling of premultiplied RGBA to the given size (both at least 1).
RawImage resized(const RawImage& image, int width, int height);

// Where the pixel at (x, y) of a width × height picture lands once turned as an EXIF
// orientation says (the turned picture is height × width for orientations 5 to 8).
std::pair<int, int> placedAt(int x, int y, int width, int height, int orientation);

// The image turned as an EXIF orientation says, so that it shows upright.
RawImage oriented(RawImage image, int orientation);

}  // namespace MarvaneMedia::internal
