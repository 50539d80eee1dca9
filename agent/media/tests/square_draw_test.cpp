/*
 * Draws square crops from a picture whose four quadrants have different colours, then samples the
 * centre of each output quadrant. The four colours together show the crop and the turn at once,
 * since a wrong turn or offset puts another colour at one of the points. Sides and crops out of
 * range must give null, and one case goes through JPEG and back to show that the turn lies in the
 * pixels themselves.
 */
#include "agent/media/square_draw.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/media/image_decoder.hpp"
#include "agent/media/platform_drawing.hpp"
#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

// The value other stands for a blend or an unexpected colour. No expected row contains it, so such
// a pixel fails the comparison.
enum class Quadrant { red, green, blue, white, other };

// A picture of four quadrants: red top-left, green top-right, blue bottom-left, white
// bottom-right.
Bitmap quadrants(int width, int height) {
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bytesPerRow = static_cast<std::size_t>(width) * 4;
  bitmap.alpha = BitmapAlpha::premultipliedLast;
  bitmap.pixels.resize(bitmap.bytesPerRow * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      std::uint8_t* p = &bitmap.pixels[bitmap.bytesPerRow * y + static_cast<std::size_t>(x) * 4];
      // Red is set where both tests agree, top-left for red and bottom-right for white. Green is
      // set on the right half and blue on the lower half, which makes the bottom-right corner
      // white.
      p[0] = right == bottom ? 255 : 0;
      p[1] = right ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  }
  return bitmap;
}

// Which colour a pixel is near (JPEG moves colours a little).
Quadrant quadrantAt(const Bitmap& bitmap, int x, int y) {
  // The offset uses the bitmap's own bytesPerRow, so a drawn bitmap may have padded rows.
  const std::uint8_t* p = &bitmap.pixels[bitmap.bytesPerRow * y + static_cast<std::size_t>(x) * 4];
  // Values from 60 to 200 are neither low nor high, so a pixel blended across a quadrant's edge
  // comes out as other.
  const auto high = [](std::uint8_t v) { return v > 200; };
  const auto low = [](std::uint8_t v) { return v < 60; };
  if (high(p[0]) && low(p[1]) && low(p[2])) return Quadrant::red;
  if (low(p[0]) && high(p[1]) && low(p[2])) return Quadrant::green;
  if (low(p[0]) && low(p[1]) && high(p[2])) return Quadrant::blue;
  if (high(p[0]) && high(p[1]) && high(p[2])) return Quadrant::white;
  return Quadrant::other;
}

// The colours at the centres of the output's quadrants: top-left, top-right, bottom-left,
// bottom-right.
std::array<Quadrant, 4> cornersOf(const Bitmap& bitmap) {
  // Both axes use the width, so the bitmap must be square. For a side of 32 the samples lie at 8
  // and 24, well away from the edges at 16.
  const int a = bitmap.width / 4;
  const int b = bitmap.width * 3 / 4;
  return {quadrantAt(bitmap, a, a), quadrantAt(bitmap, b, a), quadrantAt(bitmap, a, b),
          quadrantAt(bitmap, b, b)};
}

using Q = Quadrant;

// One clockwise turn brings the bottom-left quadrant to the top-left, hence blue, red, white,
// green, and -3 turns must give the same. Crop fractions refer to the turned picture: on the 128 ×
// 64 one, left 0.5 and width 0.25 cover columns 64 to 95, and the square takes as many rows from
// the top, 0 to 31, all of them green.
TEST(SquareDrawTest, TurnsClockwiseAboutTheCentreAndCropsInTurnedFractions) {
  const Bitmap square = quadrants(64, 64);
  const Bitmap wide = quadrants(128, 64);
  const struct {
    const Bitmap* picture;
    SquareDraw draw;
    std::array<Quadrant, 4> corners;
  } rows[] = {
      {&square, {.turns = 0, .side = 32}, {Q::red, Q::green, Q::blue, Q::white}},
      {&square, {.turns = 1, .side = 32}, {Q::blue, Q::red, Q::white, Q::green}},
      {&square, {.turns = 2, .side = 32}, {Q::white, Q::blue, Q::green, Q::red}},
      {&square, {.turns = 3, .side = 32}, {Q::green, Q::white, Q::red, Q::blue}},
      {&square, {.turns = -3, .side = 32}, {Q::blue, Q::red, Q::white, Q::green}},
      // The right half of a wide picture, its top half only: all green.
      {&wide,
       {.left = 0.5, .top = 0, .width = 0.25, .side = 16},
       {Q::green, Q::green, Q::green, Q::green}},
      // A wide picture turned stands tall: its top square is the picture's left half, turned.
      {&wide, {.turns = 1, .side = 16}, {Q::blue, Q::red, Q::blue, Q::red}},
      // The centre square of a wide picture: red, green / blue, white.
      {&wide,
       {.left = 0.25, .top = 0, .width = 0.5, .side = 20.9},
       {Q::red, Q::green, Q::blue, Q::white}},
  };
  for (const auto& row : rows) {
    const auto drawn = drawnSquare(*row.picture, row.draw);
    ASSERT_TRUE(drawn) << row.draw.turns;
    // A fractional side is cut down, not rounded: 20.9 gives 20 pixels.
    EXPECT_EQ(drawn->width, static_cast<int>(row.draw.side));
    EXPECT_EQ(drawn->height, drawn->width);
    EXPECT_FALSE(drawn->hasAlpha());
    EXPECT_EQ(cornersOf(*drawn), row.corners)
        << "turns " << row.draw.turns << " left " << row.draw.left << " side " << row.draw.side;
  }
}

// A side must be finite, at least 1 and within the limit, a width above 0 and at most 1, and an
// offset finite and inside the picture. NaN has its own rows because ordinary comparisons with it
// are false, so a check such as width <= 0 would let it through.
TEST(SquareDrawTest, RefusesSidesAndCropsThatDrawNothingOrTooMuch) {
  const Bitmap picture = quadrants(8, 8);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const SquareDraw refused[] = {
      {.side = 0.5},
      {.side = nan},
      {.side = inf},
      {.side = 65536},
      {.width = 0, .side = 8},
      {.width = -1, .side = 8},
      {.width = nan, .side = 8},
      {.width = 1.5, .side = 8},
      {.left = nan, .side = 8},
      {.top = inf, .side = 8},
      {.left = -0.1, .side = 8},
      {.top = 2, .side = 8},
  };
  for (const auto& draw : refused) {
    EXPECT_EQ(drawnSquare(picture, draw), nullptr)
        << "side " << draw.side << " width " << draw.width << " left " << draw.left;
  }
  EXPECT_EQ(drawnSquare(Bitmap{}, {.side = 8}), nullptr) << "an empty picture";
  // A large side within the limit is accepted for the same 8 × 8 picture, so the refusals above
  // come from the values and not from the picture.
  EXPECT_TRUE(drawnSquare(picture, {.side = kLargestSquareSide / 16}));
}

TEST(SquareDrawTest, ACropExportDecodesBackWithTheQuadrantsWhereTheTurnPutsThem) {
  const auto drawn = drawnSquare(quadrants(200, 200), {.turns = 1, .side = 96});
  ASSERT_TRUE(drawn);
  const auto jpeg = PlatformDrawing::jpegData(*drawn, 0.88);
  ASSERT_TRUE(jpeg);
  DecodeBudget budget(16 * 1024 * 1024);
  // The limit of 160 is above 96, so the decoder has no reason to shrink the picture.
  const auto decoded = MediaDecoder::decodeMemory(*jpeg, 160, budget);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->bitmap().width, 96);
  EXPECT_EQ(decoded->bitmap().height, 96);
  // JPEG changes the exact values, so the quadrants are compared by colour and not byte by byte.
  EXPECT_EQ(cornersOf(decoded->bitmap()),
            (std::array<Quadrant, 4>{Q::blue, Q::red, Q::white, Q::green}));
}

}  // namespace
}  // namespace MarvaneMedia
