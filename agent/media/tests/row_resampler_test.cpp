/*
 * Checks the streaming resampler, which takes source rows from top to bottom and gives the
 * finished picture at the end, against slower ways to the same result. Whole-image resizing
 * followed by turning is the reference for sizes and orientations, and pushed rows of zeros are
 * the reference for blank rows. Comparisons are byte for byte, so a difference in rounding fails
 * as surely as a misplaced pixel.
 */
#include "agent/media/internal/row_resampler.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace MarvaneMedia::internal {
namespace {

// Distinct pixels, so that any misplaced one shows.
RawImage gradientOf(int width, int height) {
  RawImage image{width, height, false, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap, 52 * 7 = 364 becoming 108, but as 7 and 11 are odd no two columns or rows
      // under 256 share a value.
      image.rgba.insert(image.rgba.end(),
                        {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                         static_cast<std::uint8_t>(x ^ y), 255});
    }
  }
  return image;
}

// The width and height are those before the turn, as in the reference, which resizes first and
// turns afterwards.
std::optional<RawImage> fedRowByRow(const RawImage& image, int width, int height, int orientation) {
  RowResampler rows(image.width, image.height, width, height, orientation);
  for (int y = 0; y < image.height; ++y)
    rows.push(image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4);
  return rows.finish(image.hasAlpha);
}

TEST(RowResamplerTest, TurnsAsItGoesExactlyAsResizingThenTurning) {
  const RawImage source = gradientOf(53, 31);
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    // One size is unchanged, one shrinks both ways, and one takes 31 rows to 30, so that output
    // rows straddle source rows.
    for (const auto& [width, height] : {std::pair{53, 31}, {20, 9}, {7, 30}}) {
      const auto streamed = fedRowByRow(source, width, height, orientation);
      ASSERT_TRUE(streamed);
      const RawImage expected = oriented(resized(source, width, height), orientation);
      EXPECT_EQ(streamed->width, expected.width);
      EXPECT_EQ(streamed->height, expected.height);
      EXPECT_EQ(streamed->rgba, expected.rgba);
    }
  }
}

TEST(RowResamplerTest, AveragesAreasAndGivesNothingUntilEveryRowCame) {
  // Two columns of 0 and 200 become one of 100; rows past the last are ignored.
  RowResampler rows(2, 2, 1, 1);
  const std::uint8_t row[8] = {0, 0, 0, 255, 200, 200, 200, 255};
  rows.push(row);
  // Finishing a copy after one row of two leaves the original free to take the rest.
  RowResampler early = rows;
  EXPECT_FALSE(early.finish(false));
  rows.push(row);
  rows.push(row);
  const auto image = rows.finish(true);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{100, 100, 100, 255}));
  // The flag is the one handed to finish, not one worked out from the pixels, which are opaque
  // here.
  EXPECT_TRUE(image->hasAlpha);
}

TEST(RowResamplerTest, ABlankRowIsATransparentRowAtNoCost) {
  const RawImage source = gradientOf(41, 29);
  const std::vector<std::uint8_t> zeros(41 * 4, 0);
  for (const auto& [width, height, orientation] :
       {std::tuple{41, 29, 1}, {41, 29, 6}, {13, 10, 1}, {13, 10, 3}, {5, 27, 8}}) {
    RowResampler blank(41, 29, width, height, orientation);
    RowResampler zero(41, 29, width, height, orientation);
    for (int y = 0; y < 29; ++y) {
      // Rows 1, 4 and so on up to 28 carry pixels. Row 0 is a single blank one, and the others
      // come in pairs.
      const bool empty = y % 3 != 1;  // runs of blank rows and single ones
      if (empty)
        blank.pushBlank();
      else
        blank.push(source.rgba.data() + std::size_t{41} * 4 * y);
      zero.push(empty ? zeros.data() : source.rgba.data() + std::size_t{41} * 4 * y);
    }
    const auto fromBlank = blank.finish(true);
    const auto fromZeros = zero.finish(true);
    ASSERT_TRUE(fromBlank && fromZeros);
    EXPECT_EQ(fromBlank->rgba, fromZeros->rgba);
  }
}

TEST(RowResamplerTest, CountsWhatItHoldsAboveItsOutput) {
  const std::size_t output = std::size_t{160} * 120 * 4;
  // The output is 76,800 bytes and the source 48,000,000, so an allowance of 100,000 above the
  // output rules out holding the source.
  EXPECT_GT(RowResampler::bytesHeld(4000, 3000, 160, 120), output);
  EXPECT_LT(RowResampler::bytesHeld(4000, 3000, 160, 120), output + 100'000);
}

}  // namespace
}  // namespace MarvaneMedia::internal
