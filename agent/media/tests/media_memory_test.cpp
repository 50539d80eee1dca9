/*
 * Exercises the in-memory image cache: a byte limit, eviction of the least recently used image,
 * and pins that exempt an image from eviction. The images are fakes whose cost is chosen to the
 * byte, so the totals can be worked out by hand against limits such as 150 or 300. Entries and
 * pins go by address and bucket together, and a pin may be set before its image is stored or
 * outlive its removal.
 */
#include "agent/media/media_memory.hpp"

#include <gtest/gtest.h>

namespace MarvaneMedia {
namespace {

// An image whose bitmap costs `bytes` (one row of that many bytes).
SharedImage imageOf(std::size_t bytes, Bucket bucket = 320) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = static_cast<int>(bytes / 4);
  bitmap->height = 1;
  bitmap->bytesPerRow = bytes;
  bitmap->pixels.resize(bytes);
  return std::make_shared<MediaImage>(bitmap, bucket, PixelSize{1, 1});
}

TEST(MediaMemoryTest, EvictsTheLeastRecentlyUsedUnpinnedImages) {
  MediaMemory memory(300);
  memory.store(imageOf(100), "a", 320);
  memory.store(imageOf(100), "b", 320);
  memory.store(imageOf(100), "c", 320);
  EXPECT_EQ(memory.total(), 300);
  ASSERT_TRUE(memory.image("a", 320));  // a is now newer than b
  // This takes the total to 400 of 300, so one image must go, and the look-up above has made b the
  // oldest.
  memory.store(imageOf(100), "d", 320);
  EXPECT_FALSE(memory.image("b", 320));
  EXPECT_TRUE(memory.image("a", 320));
  EXPECT_TRUE(memory.image("c", 320));
  EXPECT_EQ(memory.total(), 300);
}

TEST(MediaMemoryTest, AnImageLargerThanTheLimitEvictsEverythingAndItself) {
  MediaMemory memory(300);
  memory.store(imageOf(100), "a", 320);
  // Dropping a still leaves 400 bytes against a limit of 300, so the new image has to go as well.
  memory.store(imageOf(400), "big", 320);
  EXPECT_EQ(memory.count(), 0U);
  EXPECT_EQ(memory.total(), 0);
  EXPECT_FALSE(memory.best("big", 320).image);
}

TEST(MediaMemoryTest, PinsHoldUntilTheLastUnpinWhichEvicts) {
  MediaMemory memory(150);
  // Pins are counted: two pins need two unpins, and both are set here before there is an image to
  // hold.
  memory.pin("a", 320);
  memory.pin("a", 320);
  memory.store(imageOf(100), "a", 320);
  memory.store(imageOf(100), "b", 320);  // over the limit: b goes, a is pinned
  EXPECT_FALSE(memory.image("b", 320));
  memory.purge();
  memory.unpin("a", 320);
  memory.purge();
  EXPECT_TRUE(memory.image("a", 320));  // still pinned once
  memory.pin("d", 320);
  memory.store(imageOf(100), "d", 320);  // 200 bytes, all pinned: nothing can go
  EXPECT_EQ(memory.total(), 200);
  memory.unpin("a", 320);  // the last pin: the unpin itself evicts a
  EXPECT_FALSE(memory.image("a", 320));
  EXPECT_TRUE(memory.image("d", 320));
  memory.unpin("never", 320);  // nothing at all
  EXPECT_EQ(memory.total(), 100);
}

TEST(MediaMemoryTest, ReplacingAnImageCountsOnlyTheNewCost) {
  MediaMemory memory(1000);
  memory.store(imageOf(100), "a", 320);
  memory.store(imageOf(200), "a", 320);
  // It would be 300 if the cost of the replaced image stayed on the books.
  EXPECT_EQ(memory.total(), 200);
  EXPECT_EQ(memory.count(), 1U);
}

TEST(MediaMemoryTest, BestAnswersTheNearestHeldSize) {
  MediaMemory memory(10000);
  const auto small = imageOf(100, 320);
  const auto large = imageOf(100, 1280);
  memory.store(small, "u", 320);
  memory.store(large, "u", 1280);
  // Of the sizes that cover the request the smallest wins, so 160 gets the 320 image and 640 the
  // 1280 one. When none covers it, as for 2560, the largest held comes back marked insufficient.
  const struct {
    Bucket asked;
    SharedImage image;
    bool sufficient;
  } cases[] = {{640, large, true}, {2560, large, false}, {320, small, true}, {160, small, true}};
  for (const auto& c : cases) {
    const auto best = memory.best("u", c.asked);
    EXPECT_EQ(best.image, c.image) << c.asked;
    EXPECT_EQ(best.sufficient, c.sufficient) << c.asked;
  }
  const auto none = memory.best("other", 320);
  EXPECT_FALSE(none.image);
  EXPECT_FALSE(none.sufficient);
}

TEST(MediaMemoryTest, RemoveKeepsPinsAndRemoveAllClearsThem) {
  MediaMemory memory(150);
  memory.pin("a", 320);
  memory.store(imageOf(100), "a", 320);
  memory.store(imageOf(100), "a", 640);
  memory.remove("a");
  EXPECT_EQ(memory.count(), 0U);
  EXPECT_EQ(memory.total(), 0);
  memory.store(imageOf(100), "a", 320);
  memory.purge();
  EXPECT_TRUE(memory.image("a", 320));  // the pin survived the remove
  // Unlike remove, this forgets the pin too, so the next purge may take the image.
  memory.removeAll();
  memory.store(imageOf(100), "a", 320);
  memory.purge();
  EXPECT_FALSE(memory.image("a", 320));
  EXPECT_EQ(memory.total(), 0);
}

}  // namespace
}  // namespace MarvaneMedia
