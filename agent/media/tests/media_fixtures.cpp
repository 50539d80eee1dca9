/*
 * Builds the pictures and temporary folders the media tests work on. twoColours draws the red and
 * blue halves; jpegOf encodes that bitmap directly, while pngOf and webpOf go through
 * straightPixels, since their formats store colour that is not premultiplied. gifOf draws the same
 * halves from a palette, row by row. pixelAt reads a pixel back for comparison.
 */
#include "agent/media/tests/media_fixtures.hpp"

#include <gif_lib.h>
#include <png.h>
#include <webp/encode.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "agent/media/media_uuid.hpp"
#include "agent/media/platform_drawing.hpp"

namespace MarvaneMedia::testing {

Bitmap twoColours(int width, int height, std::uint8_t alpha) {
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bytesPerRow = static_cast<std::size_t>(width) * 4;
  // At 255 the fourth byte is marked as one to skip, so an opaque picture counts as having no
  // alpha at all.
  bitmap.alpha = alpha == 255 ? BitmapAlpha::noneSkipLast : BitmapAlpha::premultipliedLast;
  bitmap.pixels.resize(bitmap.bytesPerRow * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* px = bitmap.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      // With an odd width the middle column is blue: at width 5, columns 0 and 1 are red and 2 to
      // 4 blue.
      const bool left = x < width / 2;
      // Full colour times alpha is alpha itself, so red at alpha 128 is stored as 128, 0, 0, 128.
      px[0] = left ? alpha : 0;
      px[1] = 0;
      px[2] = left ? 0 : alpha;
      px[3] = alpha;
    }
  }
  return bitmap;
}

platform::Bytes jpegOf(int width, int height, std::optional<int> orientation) {
  auto jpeg = PlatformDrawing::jpegData(twoColours(width, height), 0.9);
  if (!jpeg) throw std::runtime_error("jpeg");
  if (!orientation) return *jpeg;
  const std::uint8_t value = static_cast<std::uint8_t>(*orientation);
  // An EXIF payload: its six-byte name, then a big-endian TIFF block whose only entry is the
  // orientation. The pixels stay as stored; only this tag asks for a turn.
  const platform::Bytes exif{'E',  'x',  'i', 'f', 0, 0, 'M', 'M', 0, 42,    0, 0, 0, 8, 0, 1,
                             0x01, 0x12, 0,   3,   0, 0, 0,   1,   0, value, 0, 0, 0, 0, 0, 0};
  // A JPEG segment's length includes its own two bytes: 32 + 2 = 34.
  const auto length = static_cast<std::uint16_t>(exif.size() + 2);
  // The start marker, two bytes, has to stay first, so the EXIF segment goes in right behind it
  // and the rest of the file follows.
  platform::Bytes out{jpeg->begin(), jpeg->begin() + 2};
  out.insert(out.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                         static_cast<std::uint8_t>(length & 0xFF)});
  out.insert(out.end(), exif.begin(), exif.end());
  out.insert(out.end(), jpeg->begin() + 2, jpeg->end());
  return out;
}

namespace {

std::vector<std::uint8_t> straightPixels(int width, int height, std::uint8_t alpha) {
  // Drawn opaque to get colours at full strength; only then is the alpha byte of each pixel
  // replaced. Passing alpha to twoColours would darken the colours.
  Bitmap bitmap = twoColours(width, height, 255);
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = alpha;
  return bitmap.pixels;
}

}  // namespace

platform::Bytes pngOf(int width, int height, std::uint8_t alpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = alpha == 255 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  auto pixels = straightPixels(width, height, alpha);
  if (alpha == 255) {  // three bytes a pixel: no alpha channel at all
    std::vector<std::uint8_t> rgb;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
      rgb.insert(rgb.end(), &pixels[i], &pixels[i] + 3);
    pixels = std::move(rgb);
  }
  png_alloc_size_t size = 0;
  // Without a buffer libpng only reports the size needed. The second call writes into a buffer of
  // that size and sets size to what it used. A row stride of 0 means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  platform::Bytes out(size);
  if (png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error("png");
  }
  out.resize(size);
  return out;
}

platform::Bytes webpOf(int width, int height, std::uint8_t alpha) {
  const auto pixels = straightPixels(width, height, alpha);
  std::uint8_t* output = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &output);
  if (size == 0) throw std::runtime_error("webp");
  // libwebp allocated the output, so it is copied and then given back with WebPFree.
  platform::Bytes out(output, output + size);
  WebPFree(output);
  return out;
}

namespace {

// Write callback for giflib: UserData is the pointer passed to EGifOpen. Returning less than
// length would tell giflib that the write failed.
int appendTo(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<platform::Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

}  // namespace

platform::Bytes gifOf(int width, int height) {
  platform::Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, appendTo, &error);
  GifColorType colours[2] = {{255, 0, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  // The version has to be set before the screen descriptor, because the file header is written
  // along with it.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 1, 0, map);
  // No colour map of its own, so the image uses the global one.
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) line[static_cast<std::size_t>(x)] = x < width / 2 ? 0 : 1;
  for (int y = 0; y < height; ++y) EGifPutLine(gif, line.data(), width);
  // Closing writes the GIF trailer and frees gif, so out is complete only after this. giflib
  // copied the map, which leaves ours to be freed separately.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// Steps by bytesPerRow, not width × 4, so padded rows read correctly. Opaque red gives 0xFF0000FF.
// There is no range check: x and y must lie inside the bitmap.
std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* px =
      bitmap.pixels.data() + bitmap.bytesPerRow * static_cast<std::size_t>(y) + x * 4;
  return (std::uint32_t(px[0]) << 24) | (std::uint32_t(px[1]) << 16) | (std::uint32_t(px[2]) << 8) |
         px[3];
}

// The random part of the name keeps tests that run at the same time out of each other's folders.
TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() / ("media-test-" + newUuidText())) {
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::filesystem::path& file, const platform::Bytes& bytes) {
  // Replaces a file that already exists. The parent folder must be there, since ofstream creates
  // none.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace MarvaneMedia::testing
