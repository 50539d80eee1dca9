// The row-by-row PNG reader gives exactly the pixels libpng's own simplified reader gives, for
// every colour type, depth, transparency, gamma and interlace.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "agent/media/image_decoder.hpp"
#include "agent/media/internal/raw_image.hpp"
#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

// Gives the reference pixels: libpng decodes the whole file at once into 8-bit RGBA. A failure at
// either step returns an empty vector, which the test must rule out before comparing, so that a
// fixture libpng rejects cannot pass for a match.
std::vector<std::uint8_t> simplifiedRead(const platform::Bytes& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
  // The begin call fills in the file's own format, so the alpha flag has to be read before the
  // next line replaces it. PNG_FORMAT_RGBA carries that flag itself, and read afterwards it would
  // be set for opaque files too.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  // The size follows from the format just set: 37 × 23 pixels of 4 bytes make 3404. The row stride
  // of 0 passed below means rows packed without padding.
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) return {};
  // libpng hands back straight alpha here, while the decoder's pixels are compared in
  // premultiplied form.
  if (alpha) internal::premultiply(rgba);
  return rgba;
}

TEST(PngReaderTest, ReadsEveryKindAsLibpngsSimplifiedReader) {
  const struct {
    const char* name;
    testing::PngShape shape;
  } kinds[] = {
      {"grey 1", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 1}},
      {"grey 2 keyed", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 2, .transparency = true}},
      {"grey 4", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 4}},
      {"grey 8 keyed", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 8, .transparency = true}},
      {"grey 16", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 16}},
      {"grey 16 with gamma", {.colourType = PNG_COLOR_TYPE_GRAY, .depth = 16, .gamma = 0.45455}},
      {"grey alpha 8", {.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .depth = 8}},
      {"grey alpha 16", {.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .depth = 16}},
      {"rgb 8", {.colourType = PNG_COLOR_TYPE_RGB, .depth = 8}},
      {"rgb 8 keyed", {.colourType = PNG_COLOR_TYPE_RGB, .depth = 8, .transparency = true}},
      {"rgb 8 with gamma", {.colourType = PNG_COLOR_TYPE_RGB, .depth = 8, .gamma = 1 / 1.8}},
      {"rgb 16", {.colourType = PNG_COLOR_TYPE_RGB, .depth = 16}},
      {"rgba 8", {.colourType = PNG_COLOR_TYPE_RGBA, .depth = 8}},
      {"rgba 8 interlaced", {.colourType = PNG_COLOR_TYPE_RGBA, .depth = 8, .interlaced = true}},
      {"rgba 16 with gamma", {.colourType = PNG_COLOR_TYPE_RGBA, .depth = 16, .gamma = 1 / 2.8}},
      {"palette 1", {.colourType = PNG_COLOR_TYPE_PALETTE, .depth = 1}},
      {"palette 4 with alphas",
       {.colourType = PNG_COLOR_TYPE_PALETTE, .depth = 4, .transparency = true}},
      {"palette 8 with alphas",
       {.colourType = PNG_COLOR_TYPE_PALETTE, .depth = 8, .transparency = true}},
      {"palette 8 interlaced",
       {.colourType = PNG_COLOR_TYPE_PALETTE, .depth = 8, .interlaced = true}},
  };
  DecodeBudget budget(64 << 20);
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // A width of 37 also leaves the last byte of a packed row part-filled: at depth 1 a row takes
    // 5 bytes, with 3 bits unused.
    const auto bytes = testing::pngShaped(kind.shape, 37, 23);  // odd sizes cross every pass
    const auto expected = simplifiedRead(bytes);
    ASSERT_FALSE(expected.empty());
    const auto image = MediaDecoder::decodeMemory(bytes, 2560, budget);  // no scaling
    ASSERT_EQ(image->bitmap().width, 37);
    EXPECT_EQ(image->bitmap().pixels, expected);
    // A keyed colour or a palette with alphas has no alpha bit in its colour type, so the shape's
    // own transparency counts as well.
    const bool alpha =
        (kind.shape.colourType & PNG_COLOR_MASK_ALPHA) != 0 || kind.shape.transparency;
    EXPECT_EQ(image->hasAlpha(), alpha);
  }
}

}  // namespace
}  // namespace MarvaneMedia
