/*
 * Pins down the pure calculations behind the media cache: which width bucket a picture is fetched
 * at, how large it is decoded, how priorities map to numbers, and how cache keys are built. The
 * bucket tests are tables of inputs and expected widths, with the odd inputs (zero, negative,
 * infinite, not a number) beside the ordinary ones. A changed result here means pictures are
 * fetched at another size or looked up under another key.
 */
#include "agent/media/media_keys.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace MarvaneMedia {
namespace {

TEST(MediaBucketTest, CoveringPicksTheSmallestBucketThatCovers) {
  const struct {
    // Just over a bucket moves up to the next, 160.01 to 320; anything past the largest, and NaN
    // too, gets 2560.
    double pixels;
    Bucket bucket;
  } cases[] = {{0, 160},
               {160, 160},
               {-5, 160},
               {160.01, 320},
               {320, 320},
               {1920.5, 2560},
               {9000, 2560},
               {std::numeric_limits<double>::infinity(), 2560},
               {std::nan(""), 2560}};
  for (const auto& c : cases) EXPECT_EQ(MediaBucket::covering(c.pixels), c.bucket) << c.pixels;
}

TEST(MediaBucketTest, FittingCoversTheBoxAndStepsDownWhenSmaller) {
  using MediaBucket::Box;
  // The wanted width is the larger of the box width and height times aspect, times scale. For 100
  // by 100 at scale 2 and aspect 2 that is 200 × 2 = 400 pixels, so 640, or 320 when stepping
  // down. An empty side gives 160 whatever the other side says, and stepping down stops at 160.
  const struct {
    Box box;
    bool smaller;
    Bucket bucket;
  } cases[] = {
      {{.width = 0, .height = 100, .scale = 2, .aspect = 2.0}, false, 160},
      {{.width = 100, .height = -1, .scale = 2}, false, 160},
      {{.width = 100, .height = 100, .scale = 2}, false, 320},
      {{.width = 100, .height = 100, .scale = 2, .aspect = 2.0}, false, 640},
      {{.width = 100, .height = 100, .scale = 2, .aspect = 2.0}, true, 320},
      // Aspect 0 counts as 0.01: the box width decides.
      {{.width = 100, .height = 100, .scale = 2, .aspect = 0.0}, false, 320},
      {{.width = 100, .height = 100, .scale = 0.5}, false, 160},
      {{.width = 100, .height = 100, .scale = 1}, false, 160},
      {{.width = 50, .height = 50, .scale = 1}, true, 160},
      {{.width = 1000, .height = 100, .scale = 3}, true, 1920},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MediaBucket::fitting(c.box, c.smaller), c.bucket)
        << c.box.width << "x" << c.box.height << " smaller " << c.smaller;
  }
}

TEST(MediaBucketTest, FittingInsideUsesTheNarrowerWidth) {
  // Here the smaller width counts: min(100, 100 × 2) × 2 = 200 pixels gives 320, while aspect 0.5
  // gives min(100, 50) × 2 = 100 and so 160.
  EXPECT_EQ(MediaBucket::fittingInside({.width = 100, .height = 100, .scale = 2, .aspect = 2.0}),
            320);
  EXPECT_EQ(MediaBucket::fittingInside({.width = 100, .height = 100, .scale = 2, .aspect = 0.5}),
            160);
}

TEST(MediaBucketTest, DecodeSizeReachesTheBucketWidthWithoutEnlarging) {
  EXPECT_EQ(MediaBucket::decodeSize(640, 4000, 3000), 640);
  // The answer is the longer side. A portrait picture needs 640 × 4000 / 3000 = 853.3 for its
  // width to reach 640, rounded up to 854.
  EXPECT_EQ(MediaBucket::decodeSize(640, 3000, 4000), 854);
  EXPECT_EQ(MediaBucket::decodeSize(2560, 1000, 500), 1000);
  // Without usable dimensions the bucket width itself is the answer.
  EXPECT_EQ(MediaBucket::decodeSize(640, 0, 500), 640);
  EXPECT_EQ(MediaBucket::decodeSize(640, 500, -1), 640);
}

TEST(MediaPriorityTest, RawValuesOrderAndTaskPriorities) {
  EXPECT_FALSE(mediaPriorityFromRaw(4));
  EXPECT_FALSE(mediaPriorityFromRaw(-1));
  EXPECT_EQ(mediaPriorityFromRaw(3), MediaPriority::viewer);
  EXPECT_GT(MediaPriority::viewer, MediaPriority::visible);
  EXPECT_GT(MediaPriority::visible, MediaPriority::neighbour);
  EXPECT_GT(MediaPriority::neighbour, MediaPriority::prefetch);
  EXPECT_FLOAT_EQ(taskPriority(MediaPriority::prefetch), 0.1F);
  EXPECT_FLOAT_EQ(taskPriority(MediaPriority::neighbour), 0.5F);
  EXPECT_FLOAT_EQ(taskPriority(MediaPriority::visible), 0.9F);
  EXPECT_FLOAT_EQ(taskPriority(MediaPriority::viewer), 1.0F);
  EXPECT_EQ(platform::rawValue(MediaPriority::neighbour), "neighbour");
}

TEST(MediaKeyTest, MemoryKeyKeepsTheAddressWhole) {
  // The address holds bars of its own, so the key must be split at the first bar only.
  const std::string url = "https://a.example/p|q.jpg?x=1|2";
  const std::string key = MediaKey::memory(url, 1280);
  EXPECT_EQ(key, "1280|" + url);
  const auto parts = MediaKey::splitMemory(key);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->first, 1280);
  EXPECT_EQ(parts->second, url);
  EXPECT_FALSE(MediaKey::splitMemory("no bar"));
  // Digits followed by a letter are refused, not read as 12.
  EXPECT_FALSE(MediaKey::splitMemory("12a|x"));
}

TEST(MediaKeyTest, FileKeyIsTheSha256InLowerHex) {
  EXPECT_EQ(MediaKey::file(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  const std::string key = MediaKey::file("https://a.example/p.jpg");
  // A SHA-256 digest is 32 bytes, written as two hex digits each.
  EXPECT_EQ(key.size(), 64U);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace MarvaneMedia
