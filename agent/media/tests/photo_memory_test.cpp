/*
 * Runs the photo cache against a local TLS server with a real HTTP client, and checks the small
 * value that decides what a face shows. A request goes to the server by way of the client, is
 * decoded off the interface thread and comes back as a task on a manually run executor. Tests must
 * therefore pump that executor before an answer can arrive, which also lets them hold an answer
 * back and act in between. The server looks up its replies in a map guarded by a mutex, so tests
 * can change them while it runs.
 */
#include "agent/media/photo_memory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "agent/media/photo_slot.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneMedia {
namespace {

using platform::http::testing::TlsTestServer;
using Clock = std::chrono::steady_clock;

// The test server's certificate is accepted only because its own CA file is given to the client
// here.
platform::http::CurlHttpClientOptions trustingPhotoServer(const TlsTestServer& server) {
  platform::http::CurlHttpClientOptions options;
  options.caFile = server.caFile();
  return options;
}

class PhotoMemoryTest : public ::testing::Test {
 protected:
  // The handler captures this and reads the mutex and the replies, so both are declared before the
  // server. The client needs the server's CA file and so is declared after it.
  PhotoMemoryTest()
      : server_([this](const std::string& head, const std::string&) { return answer(head); }),
        main_(clock_),
        http_(trustingPhotoServer(server_)) {}

  void serve(const std::string& path, TlsTestServer::Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void serveImage(const std::string& path, int status, const platform::Bytes& body) {
    serve(path,
          TlsTestServer::reply(status, {"Content-Type: image/jpeg"}, platform::toString(body)));
  }

  PhotoMemory& memory(PhotoMemoryLimits limits = {}) {
    // Replaces any earlier cache, so each call starts with an empty one under the given limits;
    // the client, budget and queues are shared by all of them.
    memory_.emplace(
        PhotoMemoryParts{
            .http = http_, .decodeBudget = budget_, .main = main_, .background = background_},
        limits);
    return *memory_;
  }

  // Asks for a picture and runs the interface thread until the answer comes (or 15 s pass).
  std::optional<SharedBitmap> ask(const std::string& url, double side) {
    // There are two levels of emptiness: no value means that no answer has come, while a null
    // picture means that the answer was "no picture". Tests that write value_or(nullptr) treat
    // both as failure.
    std::optional<SharedBitmap> answer;
    // The returned call is dropped, which does not cancel the request.
    memory_->image(url, side, [&](SharedBitmap picture) { answer = std::move(picture); });
    pumpUntil([&] { return answer.has_value(); });
    return answer;
  }

  void pumpUntil(const std::function<bool()>& done) {
    const auto end = Clock::now() + std::chrono::seconds(15);
    while (!done() && Clock::now() < end) {
      // Sleeps only when no task was waiting, because the fetch and the decoding progress on their
      // own and need time rather than pumping. The deadline uses the real clock, as the manual one
      // does not move by itself.
      if (main_.runPending() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    // A failed assertion leaves only this helper, so the test goes on and has to check the answer
    // itself.
    ASSERT_TRUE(done()) << "no answer in time";
  }

  std::string url(const std::string& path) const { return server_.url(path); }

  TlsTestServer::Reply answer(const std::string& head) {
    // The path stands between the first two spaces of the request line: "GET /big.jpg HTTP/1.1"
    // gives "/big.jpg". Paths without a reply get a 404.
    const auto start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    const std::lock_guard lock(mutex_);
    const auto found = replies_.find(path);
    return found != replies_.end() ? found->second : TlsTestServer::reply(404, {}, "none");
  }

  // Made in the order the work flows back, so each part outlives what may still call it.
  std::mutex mutex_;
  std::map<std::string, TlsTestServer::Reply> replies_;
  TlsTestServer server_;
  platform::ManualClock clock_;
  platform::ManualExecutor main_;
  DecodeBudget budget_{64 * 1024 * 1024};
  platform::SerialQueue background_{"photo-memory-test"};
  platform::http::CurlHttpClient http_;
  std::optional<PhotoMemory> memory_;
};

TEST_F(PhotoMemoryTest, KeepsAReducedPictureAndServesItAgainWithoutTheNetwork) {
  serveImage("/big.jpg", 200, testing::jpegOf(400, 300));
  serveImage("/small.jpg", 200, testing::jpegOf(50, 40));
  PhotoMemory& photos = memory();
  EXPECT_EQ(photos.cached(url("/big.jpg")), nullptr);

  const auto big = ask(url("/big.jpg"), 44);
  ASSERT_TRUE(big && *big);
  EXPECT_EQ((*big)->width, 132);  // 3 × 44, the height in proportion
  EXPECT_EQ((*big)->height, 99);
  // The cache hands out the very bitmap the caller received, so this compares pointers and not
  // pixels.
  EXPECT_EQ(photos.cached(url("/big.jpg")), *big);

  const int connections = server_.connections();
  // At three pixels per unit a side of 100 would want 300 pixels, yet the 132-pixel picture comes
  // back: entries are found by address alone, and the first size stays.
  const auto again = ask(url("/big.jpg"), 100);  // a larger side shares the entry
  EXPECT_EQ(again, big);
  EXPECT_EQ(server_.connections(), connections);

  const auto small = ask(url("/small.jpg"), 44);  // never enlarged
  ASSERT_TRUE(small && *small);
  EXPECT_EQ((*small)->width, 50);
  EXPECT_EQ((*small)->height, 40);
  EXPECT_EQ(photos.count(), 2U);
}

TEST_F(PhotoMemoryTest, AnswersNothingAndKeepsNothingForWhatIsNotAPictureItMayFetch) {
  const platform::Bytes picture = testing::jpegOf(60, 60);
  // The error replies carry a valid picture, so a refusal can only come from their status.
  serveImage("/399.jpg", 399, picture);
  serveImage("/404.jpg", 404, picture);
  serveImage("/500.jpg", 500, picture);
  serve("/words", TlsTestServer::reply(200, {"Content-Type: image/jpeg"}, "no picture here"));
  serve("/huge.jpg", TlsTestServer::reply(200, {}, std::string(300 * 1024, 'x')));
  // The target does serve a picture, so a null answer comes from the change of host and not from a
  // missing image.
  serve("/away",
        TlsTestServer::reply(302, {"Location: " + server_.url("/399.jpg", "127.0.0.1")}, ""));
  memory({.maxBodyBytes = 256 * 1024});

  ASSERT_TRUE(ask(url("/399.jpg"), 20).value_or(nullptr)) << "a status below 400 is an answer";
  const struct {
    std::string url;
    const char* why;
  } refused[] = {
      {url("/404.jpg"), "404 with a picture body"},
      {url("/500.jpg"), "500"},
      {url("/words"), "a body that is no picture"},
      {url("/huge.jpg"), "a body over the cap"},
      {url("/away"), "a redirect to another host"},
      {"file:///etc/hostname", "a file address"},
      {"http://localhost:" + std::to_string(server_.port()) + "/399.jpg", "plain http"},
      {"", "no address"},
  };
  for (const auto& row : refused) {
    const auto answer = ask(row.url, 20);
    // A refusal still calls back, with null, so a caller is never left waiting.
    ASSERT_TRUE(answer) << row.why;
    EXPECT_EQ(*answer, nullptr) << row.why;
    EXPECT_EQ(memory_->cached(row.url), nullptr) << row.why;
  }
  // The one entry is the 399 picture fetched first; none of the refused rows added another.
  EXPECT_EQ(memory_->count(), 1U);

  // Nothing was kept for a failure: once the body is a picture, the next request has it.
  serveImage("/words", 200, picture);
  EXPECT_TRUE(ask(url("/words"), 20).value_or(nullptr));
}

TEST_F(PhotoMemoryTest, DropsTheLeastRecentlyUsedPastTheCountAndTheBytes) {
  for (int i = 0; i < 61; ++i) {
    serveImage("/p" + std::to_string(i), 200, testing::jpegOf(30, 30));
  }
  PhotoMemory& photos = memory();
  // A side of 10 allows 30 pixels, so these pictures are kept at full size. /p0 to /p59 fill the
  // default limit of 60 exactly, and the 61st has to push one out.
  ASSERT_TRUE(ask(url("/p0"), 10).value_or(nullptr));
  ASSERT_TRUE(ask(url("/p1"), 10).value_or(nullptr));
  for (int i = 2; i < 60; ++i) {
    ASSERT_TRUE(ask(url("/p" + std::to_string(i)), 10).value_or(nullptr));
  }
  EXPECT_TRUE(photos.cached(url("/p0")));  // a use: /p1 is now the oldest
  ASSERT_TRUE(ask(url("/p60"), 10).value_or(nullptr));
  EXPECT_EQ(photos.count(), 60U);
  EXPECT_TRUE(photos.cached(url("/p0")));
  EXPECT_EQ(photos.cached(url("/p1")), nullptr);

  // 30 × 30 pixels are 3,600 bytes: a budget of ten pictures keeps the newest ten.
  PhotoMemory& tight = memory({.bytes = 10 * 3600});
  // Twelve pictures go in and /p2 to /p11 remain. Ten of them use the whole 36,000 bytes, so an
  // exact fit is allowed.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(ask(url("/p" + std::to_string(i)), 10).value_or(nullptr));
  }
  EXPECT_EQ(tight.count(), 10U);
  EXPECT_LE(tight.bytes(), 10U * 3600U);
  EXPECT_EQ(tight.cached(url("/p1")), nullptr);
  EXPECT_TRUE(tight.cached(url("/p11")));
}

TEST_F(PhotoMemoryTest, ACallCancelledWhileItWaitsForTheNetworkKeepsNothing) {
  serve("/slow.jpg", TlsTestServer::Reply{.raw = "", .hang = true});
  PhotoMemory& photos = memory();
  std::optional<SharedBitmap> answer;
  MediaCall call = photos.image(url("/slow.jpg"), 44, [&](SharedBitmap p) { answer = p; });
  // Waiting for the connection makes sure that the cancel meets a request under way and not one
  // that has yet to start.
  pumpUntil([&] { return server_.connections() > 0; });
  call.cancel();
  // Cancelling does not silence the callback: it still runs, with a null picture.
  pumpUntil([&] { return answer.has_value(); });
  EXPECT_EQ(answer.value_or(nullptr), nullptr);
  EXPECT_EQ(photos.count(), 0U);
}

TEST_F(PhotoMemoryTest, ACallCancelledAfterTheAnswerCameStillKeepsAndReturnsIt) {
  serveImage("/quick.jpg", 200, testing::jpegOf(40, 40));
  PhotoMemory& photos = memory();
  std::optional<SharedBitmap> answer;
  MediaCall call = photos.image(url("/quick.jpg"), 44, [&](SharedBitmap p) { answer = p; });
  // The decoded picture waits for the interface thread, which runs nothing yet: the fetch is
  // over.
  const auto end = Clock::now() + std::chrono::seconds(15);
  // This loop must not use pumpUntil, which would run the waiting task and deliver the answer
  // before the cancel.
  while (main_.pendingTasks() == 0 && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_GT(main_.pendingTasks(), 0U);
  call.cancel();
  pumpUntil([&] { return answer.has_value(); });
  EXPECT_TRUE(answer.value_or(nullptr));
  EXPECT_TRUE(photos.cached(url("/quick.jpg")));
}

TEST_F(PhotoMemoryTest, TwoRequestsForOneAddressEachFetchAndShareOneEntry) {
  serveImage("/both.jpg", 200, testing::jpegOf(40, 40));
  PhotoMemory& photos = memory();
  std::optional<SharedBitmap> first, second;
  photos.image(url("/both.jpg"), 44, [&](SharedBitmap p) { first = p; });
  // The second request starts while the first is unanswered. It does not join it, hence two
  // connections and two separate bitmaps, but both are stored under the same address.
  photos.image(url("/both.jpg"), 20, [&](SharedBitmap p) { second = p; });
  pumpUntil([&] { return first.has_value() && second.has_value(); });
  ASSERT_TRUE(first.value_or(nullptr) && second.value_or(nullptr));
  EXPECT_EQ(server_.connections(), 2);
  EXPECT_EQ(photos.count(), 1U);
  const SharedBitmap kept = photos.cached(url("/both.jpg"));
  EXPECT_TRUE(kept == *first || kept == *second) << "each caller gets its own fetch's picture";
  EXPECT_NE(*first, *second);
}

TEST_F(PhotoMemoryTest, AnAnswerAfterTheMemoryIsGoneStillReachesItsCaller) {
  serveImage("/late.jpg", 200, testing::jpegOf(20, 20));
  std::optional<SharedBitmap> answer;
  memory().image(url("/late.jpg"), 44, [&](SharedBitmap p) { answer = p; });
  // The cache goes before any answer could be delivered, since nothing has been pumped yet.
  // Delivery must therefore not depend on the cache still existing.
  memory_.reset();
  pumpUntil([&] { return answer.has_value(); });
  EXPECT_TRUE(answer.value_or(nullptr));
}

// A face keeps its identity while the person it shows changes: it never shows the previous
// person's picture.
TEST(PhotoSlotTest, ANewAddressShowsItsOwnPictureOrThePlaceholder) {
  const auto ann = std::make_shared<const Bitmap>(testing::twoColours(2, 2));
  const auto ben = std::make_shared<const Bitmap>(testing::twoColours(4, 4));
  // Each call returns a new slot and leaves the old one unchanged, so slot still shows Ann below
  // after toBen was made from it.
  PhotoSlot slot = PhotoSlot{}.showing("ann", nullptr);
  EXPECT_TRUE(slot.wantsLoad());
  slot = slot.loaded("ann", ann);
  EXPECT_EQ(slot.picture, ann);
  EXPECT_FALSE(slot.wantsLoad());

  const PhotoSlot toBen = slot.showing("ben", nullptr);
  EXPECT_EQ(toBen.picture, nullptr) << "Ann's picture on Ben's face";
  EXPECT_TRUE(toBen.wantsLoad());
  EXPECT_EQ(slot.showing("ben", ben).picture, ben) << "Ben's held picture at once";
  // An answer is taken only if its address is the one now shown; Ann's arrives after the change
  // and is ignored.
  EXPECT_EQ(toBen.loaded("ann", ann).picture, nullptr) << "Ann's late answer";
  EXPECT_EQ(slot.showing("ann", nullptr).picture, ann) << "the same address keeps its picture";
  EXPECT_EQ(slot.showing(std::nullopt, nullptr).picture, nullptr);

  // A null picture for the current address records a failure, which stops further loads until the
  // address changes.
  const PhotoSlot failed = toBen.loaded("ben", nullptr);
  EXPECT_TRUE(failed.failed);
  EXPECT_FALSE(failed.wantsLoad());
  EXPECT_TRUE(failed.showing("ann", nullptr).wantsLoad()) << "a failure belongs to its address";
}

}  // namespace
}  // namespace MarvaneMedia
