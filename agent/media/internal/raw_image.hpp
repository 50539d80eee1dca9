#pragma once

// What the format decoders hand to the pipeline: helpers a caller of the media module never
// touches.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/bytes.hpp"

namespace MarvaneMedia::internal {

// Caps every decoder honours before it allocates: bytes from the network are untrusted, and an
// image whose declared size passes these is refused without being decoded.
struct DecodeLimits {
  std::int64_t maxSide = 30000;                // either declared side, in pixels
  std::int64_t maxPixels = 120'000'000;        // declared width × height
  std::int64_t maxWorkingPixels = 50'000'000;  // what a decoder may hold at once before scaling
};

// A file's pixel size as stored (before orientation) and its EXIF orientation (1 to 8).
struct Probe {
  std::int64_t width = 0;
  std::int64_t height = 0;
  int orientation = 1;
};

// Premultiplied RGBA, 8 bits per component, rows of width × 4 bytes, as stored (not yet turned).
struct RawImage {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> rgba;
};

// Whether declared sizes are within the caps.
bool withinLimits(std::int64_t width, std::int64_t height, const DecodeLimits& limits);

// Each format: its size and orientation, and its pixels decoded at a size whose longest side
// is at least `longest` where the format can scale while decoding (the full size otherwise).
std::optional<Probe> probeJpeg(platform::ByteView data);
std::optional<RawImage> decodeJpeg(platform::ByteView data, std::int64_t longest,
                                   const DecodeLimits& limits);
std::optional<Probe> probePng(platform::ByteView data);
std::optional<RawImage> decodePng(platform::ByteView data, const DecodeLimits& limits);
std::optional<Probe> probeWebp(platform::ByteView data);
std::optional<RawImage> decodeWebp(platform::ByteView data, std::int64_t longest,
                                   const DecodeLimits& limits);
std::optional<Probe> probeGif(platform::ByteView data);
std::optional<RawImage> decodeGif(platform::ByteView data, const DecodeLimits& limits);

// The orientation an EXIF (TIFF) block states; 1 when it states none or cannot be read. The
// block may start with "Exif\0\0".
int exifOrientation(platform::ByteView exif);

// Multiplies colour by alpha in place (straight RGBA to premultiplied).
void premultiply(std::vector<std::uint8_t>& rgba);

// Area-averaged resampling of premultiplied RGBA to the given size (both at least 1).
RawImage resized(const RawImage& image, int width, int height);

// The image turned as an EXIF orientation says, so that it shows upright.
RawImage oriented(RawImage image, int orientation);

}  // namespace MarvaneMedia::internal
