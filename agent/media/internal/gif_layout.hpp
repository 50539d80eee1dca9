#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/bytes.hpp"

namespace MarvaneMedia::internal {

// The logical screen of a GIF and the frames it declares, read from its blocks without
// decoding any, so that the caps are checked before the first pixel is allocated.
struct GifLayout {
  std::int64_t screenWidth = 0;
  std::int64_t screenHeight = 0;
  std::int64_t frames = 0;
  std::int64_t largestFrame = 0;  // in pixels
  std::int64_t allFrames = 0;     // the pixels of every frame together
  // The first frame, the one decoded.
  std::int64_t firstWidth = 0;
  std::int64_t firstHeight = 0;
  bool firstInterlaced = false;
};

// Nothing when the bytes are no GIF header. The walk ends at the trailer, at the end of the
// bytes, or at a block of no known kind, where a decoder stops too.
std::optional<GifLayout> gifLayout(platform::ByteView data);

}  // namespace MarvaneMedia::internal
