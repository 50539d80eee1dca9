#include <png.h>

#include <cstring>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

namespace {

struct Reader {
  png_image image{};
  Reader() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~Reader() { png_image_free(&image); }
};

bool begin(Reader& reader, platform::ByteView data) {
  return png_image_begin_read_from_memory(&reader.image, data.data(), data.size()) != 0;
}

}  // namespace

std::optional<Probe> probePng(platform::ByteView data) {
  Reader reader;
  if (!begin(reader, data)) return std::nullopt;
  return Probe{reader.image.width, reader.image.height, 1};
}

std::optional<RawImage> decodePng(platform::ByteView data, const DecodeLimits& limits) {
  Reader reader;
  if (!begin(reader, data)) return std::nullopt;
  const std::int64_t width = reader.image.width;
  const std::int64_t height = reader.image.height;
  if (!withinLimits(width, height, limits) || width * height > limits.maxWorkingPixels) {
    return std::nullopt;
  }
  const bool hasAlpha = (reader.image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  reader.image.format = PNG_FORMAT_RGBA;
  RawImage out{static_cast<int>(width), static_cast<int>(height), hasAlpha, {}};
  out.rgba.resize(PNG_IMAGE_SIZE(reader.image));
  if (png_image_finish_read(&reader.image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  if (hasAlpha) premultiply(out.rgba);
  return out;
}

}  // namespace MarvaneMedia::internal
