#pragma once

// Pictures made in the test, so no image file is committed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "agent/media/bitmap.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia::testing {

// A bitmap whose left half is red and right half blue, opaque, premultiplied.
Bitmap twoColours(int width, int height, std::uint8_t alpha = 255);

platform::Bytes jpegOf(int width, int height, std::optional<int> orientation = std::nullopt);
platform::Bytes pngOf(int width, int height, std::uint8_t alpha = 255);
platform::Bytes webpOf(int width, int height, std::uint8_t alpha = 255);
platform::Bytes gifOf(int width, int height);

// Small files that declare far more than they carry, as a hostile server sends them:
// a progressive JPEG of a few hundred bytes whose frame header claims width × height (three
// components at full size);
platform::Bytes progressiveJpegDeclaring(int width, int height);
// an animation of `frames` frames, each the whole canvas in one colour (a few bytes each);
platform::Bytes animatedWebpOf(int width, int height, int frames);
// a GIF whose logical screen and `frames` frames claim width × height, each frame's data ending
// at once;
platform::Bytes gifDeclaring(int width, int height, int frames);
// and a grey PNG of zeros, compressed as hard as zlib can (7000 × 7000 is about 47 KB).
platform::Bytes flatPngOf(int width, int height, bool interlaced = false);

// A PNG as libpng's own writer makes it, of any colour type and depth (libpng's numbers),
// with a transparency chunk (a key of zero, or an alpha for every palette entry) and a gamma
// chunk when asked; its samples are noise, or zeros when flat.
struct PngShape {
  int colourType = 0;  // grey
  int depth = 8;
  bool transparency = false;
  double gamma = 0;  // none
  bool interlaced = false;
  bool flat = false;
};
platform::Bytes pngShaped(const PngShape& shape, int width, int height);

// The pixel at (x, y) as four bytes.
std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y);

// A fresh folder under the temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void writeBytes(const std::filesystem::path& file, const platform::Bytes& bytes);

}  // namespace MarvaneMedia::testing

namespace MarvaneMedia::testing {

// A short MPEG-4 video of `seconds` at 10 frames a second: black for its first 0.3 seconds,
// then red on the left and blue on the right; `rotation` degrees clockwise in its display
// matrix.
void writeVideo(const std::filesystem::path& file, int width, int height, double seconds,
                int rotation = 0);

}  // namespace MarvaneMedia::testing
