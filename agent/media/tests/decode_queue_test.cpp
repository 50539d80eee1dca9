/*
 * Drives MediaDecodes with decode functions supplied by the tests, so that a test can hold a
 * decode open and watch what the queue does meanwhile. Callers pass a key and a callback; promises
 * or an atomic counter carry the results back to the test thread. The gates and counters are
 * locals captured by reference, so a test has to see its callbacks arrive before it returns.
 */
#include "agent/media/decode_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "agent/media/image_decoder.hpp"

namespace MarvaneMedia {
namespace {

using namespace std::chrono_literals;

// Makes a new object on every call, so comparing two SharedImage pointers tells whether they came
// from the same decode.
SharedImage tiny(Bucket bucket) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = 1;
  bitmap->height = 1;
  bitmap->bytesPerRow = 4;
  bitmap->pixels.resize(4);
  return std::make_shared<MediaImage>(bitmap, bucket, PixelSize{1, 1});
}

TEST(MediaDecodesTest, CallersOfOneKeyShareOneDecode) {
  std::atomic<int> decodes{0};
  std::promise<void> release;
  auto gate = release.get_future().share();
  MediaDecodes queue([&](const std::filesystem::path&, Bucket bucket) {
    ++decodes;
    gate.wait();
    return tiny(bucket);
  });
  std::promise<SharedImage> first, second;
  queue.decode("f", "640|u", 640, [&](auto r) { first.set_value(std::get<SharedImage>(r)); });
  queue.decode("other", "640|u", 320, [&](auto r) { second.set_value(std::get<SharedImage>(r)); });
  // The gate opens only after both calls are in, so the first decode is still running when the
  // second asks for "640|u".
  release.set_value();
  const auto a = first.get_future().get();
  const auto b = second.get_future().get();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->bucket(), 640);  // the second caller's file and bucket are not used
  EXPECT_EQ(decodes.load(), 1);
  std::promise<SharedImage> third;
  queue.decode("f", "640|u", 640, [&](auto r) { third.set_value(std::get<SharedImage>(r)); });
  // The first decode is over, so the same key decodes afresh. The gate is already open and does
  // not block it; `a` is still held, so the new image cannot reuse its address.
  EXPECT_NE(third.get_future().get(), a);
  EXPECT_EQ(decodes.load(), 2);
}

TEST(MediaDecodesTest, NoMoreThanThreeRunAtOnce) {
  // Decodes hold until the test opens the gate, so three run at once however slowly the
  // machine starts them, and a fourth could only start if the queue let it.
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  bool open = false;
  MediaDecodes queue([&](const std::filesystem::path&, Bucket bucket) {
    std::unique_lock lock(mutex);
    ++running;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
    --running;
    return tiny(bucket);
  });
  std::atomic<int> done{0};
  // Five different keys, so no two requests can share a decode.
  for (int i = 0; i < 5; ++i) {
    queue.decode("f", std::to_string(i), 160, [&](auto) { ++done; });
  }
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return running == 3; }));
    open = true;
    changed.notify_all();
  }
  // Gives the callbacks up to 2000 × 5 ms, about 10 seconds.
  for (int i = 0; i < 2000 && done.load() < 5; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(done.load(), 5);
  EXPECT_EQ(queue.peakRunning(), 3);
}

TEST(MediaDecodesTest, AFailedDecodeReachesEveryCallerAsUnreadable) {
  DecodeBudget budget(64 << 20);
  MediaDecodes queue([&](const std::filesystem::path& file, Bucket bucket) {
    return MediaDecoder::decode(file, bucket, budget);  // the real decoder, on no file
  });
  std::promise<MediaOutcome<SharedImage>> result;
  queue.decode("/nonexistent/file", "k", 160, [&](auto r) { result.set_value(r); });
  const auto outcome = result.get_future().get();
  EXPECT_EQ(std::get<MediaError>(outcome), MediaError::unreadable());
}

}  // namespace
}  // namespace MarvaneMedia
