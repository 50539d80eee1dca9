/*
 * Checks shrinking a bitmap, both directly and through an executor, and encoding one as JPEG.
 * Bitmaps are generated in memory, and the JPEG is read back through the decoder to show that the
 * two agree. Input that cannot be handled gives an empty result rather than an exception.
 */
#include "agent/media/platform_drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/media/image_decoder.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneMedia {
namespace {

TEST(PlatformDrawingTest, DownscalesWithinTheLimitsNeverEnlarging) {
  const struct {
    int width, height;
    PixelSize within;
    int outWidth, outHeight;
  } cases[] = {{4000, 3000, {1200, 1200}, 1200, 900},
               {1000, 500, {3000, 3000}, 1000, 500},
               {10000, 1, {100, 100}, 100, 1}};
  // The tighter side sets the scale: 4000 × 3000 within 1200 is scaled by 0.3 to 1200 × 900. For
  // 10000 × 1 the height would fall to 0.01, so it is held at one pixel.
  for (const auto& c : cases) {
    const auto out = PlatformDrawing::downscaled(testing::twoColours(c.width, c.height), c.within);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->width, c.outWidth);
    EXPECT_EQ(out->height, c.outHeight);
    EXPECT_EQ(PlatformDrawing::pointSize(*out),
              (PixelSize{double(c.outWidth), double(c.outHeight)}));
  }
  EXPECT_FALSE(PlatformDrawing::downscaled(Bitmap{}, {100, 100}));
  // Limits that are not finite are refused, even when only one of the two is.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(PlatformDrawing::downscaled(testing::twoColours(4, 4), {inf, 100}));
  EXPECT_FALSE(PlatformDrawing::downscaled(testing::twoColours(4, 4), {std::nan(""), 100}));
}

TEST(PlatformDrawingTest, DownscalesOffTheCallersThread) {
  platform::ManualClock clock;
  platform::ManualExecutor background(clock);
  SharedBitmap result;
  PlatformDrawing::downscaled(std::make_shared<Bitmap>(testing::twoColours(400, 300)), {120, 120},
                              background, [&](SharedBitmap out) { result = std::move(out); });
  // Nothing has happened yet: both the work and the callback wait until the given executor runs.
  EXPECT_FALSE(result);
  background.runPending();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->width, 120);
  EXPECT_EQ(result->height, 90);
}

TEST(PlatformDrawingTest, JpegDataRoundTrips) {
  const auto jpeg = PlatformDrawing::jpegData(testing::twoColours(64, 48), 0.82);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(MediaDecoder::fileExtension(*jpeg), "jpg");
  DecodeBudget budget(64 << 20);
  // The limit of 2560 is far above 64 × 48, so the decoder has no reason to reduce the picture and
  // the size must match exactly.
  const auto image = MediaDecoder::decodeMemory(*jpeg, 2560, budget);
  EXPECT_EQ(image->pixelSize(), (PixelSize{64, 48}));
  EXPECT_FALSE(PlatformDrawing::jpegData(Bitmap{}, 0.5));
  EXPECT_DOUBLE_EQ(PlatformDrawing::renderScale, 2.0);
}

}  // namespace
}  // namespace MarvaneMedia
