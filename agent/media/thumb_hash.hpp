#pragma once

// ThumbHash placeholders: a few bytes carried with a media item that decode to a blurred
// miniature (its longer side 32 pixels), an approximate aspect ratio and an average colour.
// Every input decodes without fault; bytes past the end read as 0.
//
//   if (auto pixels = ThumbHash::decode(hash)) draw(pixels->width, pixels->height, pixels->rgba);
//   auto colour = ThumbHash::averageColor(hash);   // shown before the miniature is ready

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "agent/media/bitmap.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia {

struct ThumbHashPixels {
  std::int64_t width = 0;   // 1 to 32
  std::int64_t height = 0;  // 1 to 32
  // width × height × 4 bytes, rows from the top, red, green, blue, alpha, not premultiplied.
  std::vector<std::uint8_t> rgba;

  friend bool operator==(const ThumbHashPixels&, const ThumbHashPixels&) = default;
};

namespace ThumbHash {

std::optional<ThumbHashPixels> decode(platform::ByteView hash);
// The decoded miniature as a premultiplied sRGB bitmap.
SharedBitmap image(platform::ByteView hash);
// Width over height as the header states it.
std::optional<double> aspectRatio(platform::ByteView hash);
// Red, green, blue and alpha, each from 0 to 1.
std::optional<std::array<double, 4>> averageColor(platform::ByteView hash);

}  // namespace ThumbHash

}  // namespace MarvaneMedia
