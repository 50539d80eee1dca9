// The crop export end to end: a four-colour picture drawn and encoded, decoded back with the
// project's decoder; the quality ladder against the byte limit; and the requests refused.

#include "agent/screens/profile/crop_export.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "agent/media/decode_budget.hpp"
#include "agent/media/image_decoder.hpp"

namespace MarvaneProfile {
namespace {

using MarvaneMedia::Bitmap;

// Red top-left, green top-right, blue bottom-left, white bottom-right.
Bitmap fourColours(int width, int height) {
  Bitmap b;
  b.width = width;
  b.height = height;
  // Rows are packed with no padding, four bytes to a pixel; colourAt steps through them by the
  // same stride.
  b.bytesPerRow = static_cast<std::size_t>(width) * 4;
  b.pixels.resize(b.bytesPerRow * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With an odd size the middle column or row falls to the right or bottom half.
      const bool right = x >= width / 2, bottom = y >= height / 2;
      std::uint8_t* p = &b.pixels[b.bytesPerRow * static_cast<std::size_t>(y) + x * 4u];
      // Red is on where both flags agree, top-left and bottom-right. Top-left then has neither
      // green nor blue and stays red, while bottom-right gets all three and is white.
      p[0] = right == bottom ? 255 : 0;
      p[1] = right ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  }
  return b;
}

// JPEG is lossy, so a channel counts as on above 200 instead of at exactly 255. A mix such as red
// with green gives '?', which matches no expected corner. The point must lie inside the bitmap.
char colourAt(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = &b.pixels[b.bytesPerRow * static_cast<std::size_t>(y) + x * 4u];
  const bool r = p[0] > 200, g = p[1] > 200, bl = p[2] > 200;
  if (r && g && bl) return 'w';
  if (r && !g && !bl) return 'r';
  if (!r && g && !bl) return 'g';
  if (!r && !g && bl) return 'b';
  return '?';
}

struct CropExportTest : ::testing::Test {
  MarvaneMedia::DecodeBudget budget{64 << 20};
  Bitmap picture = fourColours(200, 200);

  MarvaneMedia::SharedImage decoded(const platform::Bytes& jpeg) {
    return MarvaneMedia::MediaDecoder::decodeMemory(jpeg, 2560, budget);
  }
  // The colours at the middles of the output's quadrants: top-left, top-right, bottom-left,
  // bottom-right.
  std::array<char, 4> corners(const Bitmap& b) {
    // For a 64-pixel side the samples are at 16 and 48, well away from the edges where encoding
    // blurs the colours. The width serves for both axes, so the bitmap has to be square.
    const int a = b.width / 4, c = b.width * 3 / 4;
    return {colourAt(b, a, a), colourAt(b, c, a), colourAt(b, a, c), colourAt(b, c, c)};
  }
};

// The four distinct colours tell every turn apart. One turn brings blue from the bottom-left to
// the top-left and red to the top-right, which is a quarter clockwise.
TEST_F(CropExportTest, ASquareComesBackNByNAndATurnMovesRedWhereTheTransformPutsIt) {
  struct Case {
    int turns;
    std::array<char, 4> corners;
  } cases[] = {{0, {'r', 'g', 'b', 'w'}},
               {1, {'b', 'r', 'w', 'g'}},
               {2, {'w', 'b', 'g', 'r'}},
               {3, {'g', 'w', 'r', 'b'}}};
  for (const Case& c : cases) {
    const CropBox whole{.turns = c.turns, .left = 0, .top = 0, .width = 1, .height = 1};
    // The side of 64.9 must come out as 64 pixels: the fraction is dropped, not rounded up.
    const auto jpeg = cropExportJPEG(picture, whole, 1 << 20, 64.9);
    ASSERT_TRUE(jpeg) << c.turns;
    EXPECT_TRUE(jpeg->withinLimit);
    const auto image = decoded(jpeg->bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitmap().width, 64);
    EXPECT_EQ(image->bitmap().height, 64);
    EXPECT_EQ(corners(image->bitmap()), c.corners) << c.turns;
  }
  // The top-left quarter alone is all red.
  const auto quarter = cropExportJPEG(picture, {0, 0, 0, 0.5, 0.5}, 1 << 20, 32);
  ASSERT_TRUE(quarter);
  EXPECT_EQ(corners(decoded(quarter->bytes)->bitmap()), (std::array<char, 4>{'r', 'r', 'r', 'r'}));
}

TEST_F(CropExportTest, TheLadderStopsAtTheFirstFitAndSaysWhenNothingFits) {
  const CropBox whole{0, 0, 0, 1, 1};
  const auto best = encodeJPEG(*std::make_shared<Bitmap>(picture), 0.88);
  ASSERT_TRUE(best);
  const auto roomy = cropExportJPEG(picture, whole, 1 << 20, 200);
  ASSERT_TRUE(roomy);
  // No JPEG fits in 0 bytes, so this walks the whole ladder. The caller still gets the last
  // picture, with withinLimit false, and not an empty result.
  const auto last = cropExportJPEG(picture, whole, 0, 200);
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->withinLimit);
  EXPECT_GT(last->bytes.size(), 0u);
  EXPECT_LE(last->bytes.size(), roomy->bytes.size());
  // A limit between the two takes a rung in between, within the limit.
  const long long between = static_cast<long long>(roomy->bytes.size()) - 1;
  // The limit is one byte under the roomy result, so the quality that produced that one no longer
  // fits and a smaller encoding has to be found.
  const auto middle = cropExportJPEG(picture, whole, between, 200);
  ASSERT_TRUE(middle);
  EXPECT_TRUE(middle->withinLimit);
  EXPECT_LE(static_cast<long long>(middle->bytes.size()), between);
}

TEST_F(CropExportTest, BrokenRequestsGiveNothing) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const CropBox whole{0, 0, 0, 1, 1};
  // 0.5 is less than one pixel and 4097 is just past the largest side. NaN is listed because every
  // ordered comparison with it is false, so a check such as "side < 1" alone would let it through.
  for (const double side : {0.5, 0.0, -4.0, 4097.0, 65536.0, kNaN, kInf})
    EXPECT_FALSE(cropExportJPEG(picture, whole, 1 << 20, side)) << side;
  // The order is turns, left, top, width, height. Each box differs from the whole one in a single
  // value, so a box that gets through points to the check that failed.
  const CropBox broken[] = {{0, 0, 0, 0, 1},    {0, 0, 0, -1, 1},  {0, 0, 0, kNaN, 1},
                            {0, kNaN, 0, 1, 1}, {0, 0, 1.5, 1, 1}, {0, -0.1, 0, 1, 1},
                            {0, 0, 0, 1.2, 1},  {0, 0, 0, 1, 0},   {0, 0, kInf, 1, 1}};
  for (const CropBox& b : broken)
    EXPECT_FALSE(cropExportJPEG(picture, b, 1 << 20, 64)) << b.left << " " << b.width;
  EXPECT_FALSE(cropExportJPEG(Bitmap{}, whole, 1 << 20, 64));
  // The largest side is itself accepted, which together with 4097 above fixes the limit as
  // inclusive. It also shows that enlarging a 200-pixel picture is allowed.
  EXPECT_TRUE(cropExportJPEG(picture, whole, 1 << 20, 4096));
}

}  // namespace
}  // namespace MarvaneProfile
