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
