/*
 * Builds hashes with chosen header bits and checks the sizes, colours and alpha decoded from them,
 * including headers that are too short or name no coefficients. The cache tests then run on a
 * manual clock and executor, so background work happens only when a test asks for it. They count
 * entries and compare shared pointers, which shows whether a bitmap was reused or decoded again.
 */
#include "agent/media/thumb_hash.hpp"

#include <gtest/gtest.h>

#include "agent/media/thumb_hash_cache.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneMedia {
namespace {

// A hash with the given header bits and some coefficients after it.
platform::Bytes hashOf(bool alpha, bool landscape, std::uint8_t shorter, std::size_t size = 24) {
  // Each filler byte holds the nibbles 7 and 9, which decode to about -0.07 and 0.2 of the
  // channel's scale.
  platform::Bytes hash(size, 0x97);
  hash[0] = 0x9D;
  hash[1] = 0x45;
  // The top bit of byte 2 is the alpha flag, the only difference between the two values. Byte 4
  // carries the landscape flag in the same place.
  hash[2] = static_cast<std::uint8_t>(alpha ? 0xA3 : 0x23);
  // The low three bits of 0x58 are clear, so they take the shorter side's count, which must be at
  // most 7.
  hash[3] = static_cast<std::uint8_t>(0x58 | shorter);
  hash[4] = static_cast<std::uint8_t>(landscape ? 0x92 : 0x12);
  if (size > 5) hash[5] = 0x6A;
  return hash;
}

TEST(ThumbHashTest, SizesFollowTheHeadersAspectRatio) {
  // The longer side is 32 and the other is rounded: 32 × 5 / 7 = 22.86 gives 23, 32 × 3 / 7 =
  // 13.71 gives 14, and 32 / 1.75 = 18.29 gives 18.
  const struct {
    bool landscape;
    std::uint8_t shorter;
    double ratio;
    std::int64_t width, height;
  } cases[] = {{false, 5, 5.0 / 7, 23, 32},
               {false, 3, 3.0 / 7, 14, 32},
               {true, 4, 1.75, 32, 18},
               {false, 7, 1.0, 32, 32},
               {true, 7, 1.0, 32, 32}};
  for (const auto& c : cases) {
    const auto hash = hashOf(false, c.landscape, c.shorter);
    EXPECT_DOUBLE_EQ(*ThumbHash::aspectRatio(hash), c.ratio);
    const auto pixels = ThumbHash::decode(hash);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, c.width);
    EXPECT_EQ(pixels->height, c.height);
    EXPECT_EQ(pixels->rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
  }
}

TEST(ThumbHashTest, DegenerateHeadersDecodeSafely) {
  // One byte short of the five-byte header, which each of the four functions must refuse.
  const platform::Bytes four{1, 2, 3, 4};
  EXPECT_FALSE(ThumbHash::decode(four));
  EXPECT_FALSE(ThumbHash::image(four));
  EXPECT_FALSE(ThumbHash::aspectRatio(four));
  EXPECT_FALSE(ThumbHash::averageColor(four));
  // Landscape with no coefficient count: no ratio, and a 32 × 32 placeholder.
  const auto landscape = hashOf(false, true, 0);
  EXPECT_FALSE(ThumbHash::aspectRatio(landscape));
  EXPECT_EQ(ThumbHash::decode(landscape)->width, 32);
  // Portrait with none: ratio 0, no pixels.
  const auto portrait = hashOf(false, false, 0);
  EXPECT_DOUBLE_EQ(*ThumbHash::aspectRatio(portrait), 0);
  // 32 × 0 gives a width of 0, which decode refuses.
  EXPECT_FALSE(ThumbHash::decode(portrait));
  // Coefficients past the end read as 0 rather than past the buffer.
  EXPECT_TRUE(ThumbHash::decode(hashOf(true, false, 5, 6)));
}

TEST(ThumbHashTest, AlphaAndAverageColour) {
  const auto opaque = ThumbHash::decode(hashOf(false, false, 7));
  for (std::size_t i = 3; i < opaque->rgba.size(); i += 4) ASSERT_EQ(opaque->rgba[i], 255);
  const auto average = ThumbHash::averageColor(hashOf(false, false, 7));
  ASSERT_TRUE(average);
  for (const double channel : *average) {
    EXPECT_GE(channel, 0);
    EXPECT_LE(channel, 1);
  }
  EXPECT_DOUBLE_EQ((*average)[3], 1);
  // Byte 5 is 0x6A, and its low nibble, 10 of 15, is the average alpha.
  EXPECT_DOUBLE_EQ((*ThumbHash::averageColor(hashOf(true, false, 5)))[3], 10.0 / 15);
  // The alpha flag with no byte 5: fully transparent.
  EXPECT_DOUBLE_EQ((*ThumbHash::averageColor(hashOf(true, false, 5, 5)))[3], 0);
}

TEST(ThumbHashTest, TheImageIsPremultiplied) {
  const auto hash = hashOf(true, false, 5);
  const auto pixels = ThumbHash::decode(hash);
  const auto image = ThumbHash::image(hash);
  ASSERT_TRUE(pixels && image);
  EXPECT_EQ(image->alpha, BitmapAlpha::premultipliedLast);
  EXPECT_EQ(image->width, pixels->width);
  // Proves that the hash yields some half-transparent pixels; with only 0 and 255 the loop would
  // hardly test the multiplication.
  bool sawPartial = false;
  for (std::size_t i = 0; i < pixels->rgba.size(); i += 4) {
    const unsigned alpha = pixels->rgba[i + 3];
    sawPartial = sawPartial || (alpha > 0 && alpha < 255);
    for (std::size_t c = 0; c < 3; ++c) {
      // Integer division cuts the fraction off: 200 at alpha 128 becomes 25600 / 255 = 100.
      const unsigned expected =
          alpha == 255 ? pixels->rgba[i + c] : pixels->rgba[i + c] * alpha / 255;
      ASSERT_EQ(image->pixels[i + c], expected);
    }
  }
  EXPECT_TRUE(sawPartial);
}

TEST(ThumbHashCacheTest, KeepsAtMost601AndNeverDecodesOnLookUp) {
  platform::ManualClock clock;
  platform::ManualExecutor background(clock);
  ThumbHashCache cache(background);
  const auto first = hashOf(false, false, 7);
  EXPECT_FALSE(cache.cached(first));
  // A hash that cannot be decoded must leave no entry behind, as the count of 0 confirms.
  EXPECT_FALSE(cache.image(platform::Bytes{1, 2, 3, 4}));
  EXPECT_EQ(cache.count(), 0U);
  for (int i = 0; i < 601; ++i) {
    auto hash = hashOf(false, false, 7);
    // Bytes 6 and 7 hold the counter, 600 being 0x58 and 2, so the 601 keys differ. The first hash
    // has 0x97 in both and matches none of them.
    hash[6] = static_cast<std::uint8_t>(i & 0xFF);
    hash[7] = static_cast<std::uint8_t>(i >> 8);
    ASSERT_TRUE(cache.image(hash));
  }
  EXPECT_EQ(cache.count(), 601U);
  EXPECT_TRUE(cache.image(first));
  // The 602nd key empties the full cache before going in, so it is left alone there.
  EXPECT_EQ(cache.count(), 1U);
  // Equal bytes from elsewhere hit the same entry.
  const platform::Bytes copy(first.begin(), first.end());
  // Shared pointers compare by address, so this asks for the same bitmap and not merely equal
  // pixels.
  EXPECT_EQ(cache.cached(copy), cache.cached(first));
}

TEST(ThumbHashCacheTest, LoadDecodesInTheBackgroundOnAMiss) {
  platform::ManualClock clock;
  platform::ManualExecutor background(clock);
  ThumbHashCache cache(background);
  SharedBitmap loaded;
  cache.load(hashOf(false, true, 4), [&](SharedBitmap image) { loaded = std::move(image); });
  // The miss has only queued its work; the callback waits until the executor is run.
  EXPECT_FALSE(loaded);
  background.runPending();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->height, 18);
  SharedBitmap hit;
  cache.load(hashOf(false, true, 4), [&](SharedBitmap image) { hit = std::move(image); });
  // The second load answers before it returns, as the executor is not run again, and hands over
  // the bitmap already decoded.
  EXPECT_EQ(hit, loaded);
}

}  // namespace
}  // namespace MarvaneMedia
