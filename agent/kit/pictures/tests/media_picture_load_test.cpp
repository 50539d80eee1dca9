/*
 * Runs picture views against a loopback HTTPS server through a complete store with memory, disk
 * and HTTP client, and checks what is drawn and how many requests arrive. Fetches run in real time
 * on other threads; their results reach the views when the test runs the main executor and updates
 * the harness, as pump and settle do. The ring's delay and the retry waits follow a manual clock
 * instead, so a test first lets a result land and then advances that clock. The last test drives
 * the retry register alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/chat_media_previews.hpp"
#include "agent/kit/pictures/internal/picture_model.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/media/media_system.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneDesign {
namespace {

using namespace std::chrono_literals;
using platform::http::testing::TlsTestServer;

// A loopback HTTPS server answering by path, counting requests; a path can be held back.
class Server {
 public:
  Server()
      : server_([this](const std::string& head, const std::string&) { return answer(head); }) {}
  // Sets the reply for a path, whatever the bytes are. A path without one is answered with 404,
  // which is how the tests make a fetch fail.
  void image(const std::string& path, const platform::Bytes& bytes) {
    const std::lock_guard lock(mutex_);
    replies_[path] =
        TlsTestServer::reply(200, {"Content-Type: image/jpeg"}, platform::toString(bytes));
  }
  // One path is held at a time; a second call replaces the first. Call it before the view is
  // shown, or the reply may already be out.
  void hold(const std::string& path) {
    const std::lock_guard lock(mutex_);
    held_ = path;
  }
  void release() {
    {
      const std::lock_guard lock(mutex_);
      held_.clear();
    }
    // Notified after the lock has ended, so a woken thread can take the mutex at once.
    changed_.notify_all();
  }
  // Requests are counted on arrival, before any hold, so a test can wait until a held request has
  // come in.
  std::size_t requests(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }
  std::string url(const std::string& path) const { return server_.url(path); }
  const std::string& caFile() const { return server_.caFile(); }

 private:
  // Takes the path from between the first two spaces of the request line: in "GET /slow.jpg
  // HTTP/1.1" it starts at index 4 and ends before the next space.
  TlsTestServer::Reply answer(const std::string& head) {
    const auto start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    std::unique_lock lock(mutex_);
    ++counts_[path];
    // Waiting gives the mutex back, so the test can still read counts and release the path. After
    // 10 s the reply goes out even if nobody released it, which keeps a failed test from hanging
    // here. The reply is looked up only afterwards.
    changed_.wait_for(lock, 10s, [&] { return held_ != path; });
    const auto it = replies_.find(path);
    return it != replies_.end() ? it->second : TlsTestServer::reply(404, {}, "missing");
  }
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, TlsTestServer::Reply> replies_;
  std::map<std::string, std::size_t> counts_;
  std::string held_;
  // Declared last, so that the mutex, the condition variable and the maps exist before a request
  // can call answer, and are destroyed only after the server has gone.
  TlsTestServer server_;
};

// The client accepts the test server's certificate through this file. As a function it can be used
// in the initializer of a fixture member.
platform::http::CurlHttpClientOptions trusting(const std::string& caFile) {
  platform::http::CurlHttpClientOptions options;
  options.caFile = caFile;
  return options;
}

// The tests find the retry disc by this exact label, curly apostrophe included.
const std::string kRetryPhoto = "Couldn\u2019t load the photo. Retry";

// Holds one whole loading stack per test, plus the helpers that show pictures and move time. The
// members are built in the order of their declaration and each uses earlier ones: http needs the
// server's file, store needs memory, disk, network and http, and link needs the store. Reordering
// them would hand out objects that are not built yet.
class PictureLoadTest : public ::testing::Test {
 protected:
  // The path also serves as the view's identifier, so a test can look at one picture among
  // several.
  ui::View picture(const std::string& path, const std::string& post = "",
                   std::optional<platform::Bytes> hash = std::nullopt, bool ring = true) {
    return ui::View(MVMediaPicture{.source = {.picture = server.url(path), .hash = hash},
                                   .size = {100, 100},
                                   .ring = ring,
                                   .post = post,
                                   .retryDisc = 44})
        .accessibilityIdentifier(path);
  }
  std::unique_ptr<ui::Harness> show(std::vector<ui::View> pictures,
                                    ui::EnvironmentValues env = {}) {
    auto h = std::make_unique<ui::Harness>(
        ui::VStack(std::move(pictures)).environment<mvMediaStore>(link),
        f.options({120, 400}, env));
    // Runs the first frame, so an expectation placed directly after show sees what is drawn before
    // any result has come back.
    h->update();
    return h;
  }
  // Runs what the store posted back, and the views, until `done` holds (10 s at most).
  bool pump(ui::Harness& h, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
      // Posted results run before the update, so the views take them in within the same round. The
      // deadline uses the real clock, because fetches do not follow the manual one; passing it
      // returns false and lets the caller's assertion stop the test.
      main.runPending();
      h.update();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
  // Lets the fetches in flight finish, so that nothing changes any more by itself.
  void settle(ui::Harness& h) {
    // Forty rounds of 5 ms give the other threads at least 200 ms of real time.
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(5ms);
      main.runPending();
      h.update();
    }
  }
  // Moves the clock the views wait on. The store and the main executor use storeClock, which
  // stands still in these tests.
  void advance(ui::Harness& h, double seconds) {
    f.clock.advance(seconds);
    h.update();
  }
  std::size_t shown(ui::Harness& h, const std::string& label) {
    return h.count(ui::Query::label(label));
  }
  std::size_t images(ui::Harness& h) { return h.count(ui::Query::testId("media-picture-image")); }

  MarvaneMedia::testing::TempFolder folder;
  Server server;
  platform::ManualClock storeClock;
  platform::ManualExecutor main{storeClock};
  MarvaneMedia::DecodeBudget budget{MarvaneMedia::MediaStore::kDecodeBudget};
  MarvaneMedia::MediaNetwork network{nullptr};
  platform::http::CurlHttpClient http{trusting(server.caFile())};
  MarvaneMedia::MediaDisk disk{folder.path() / "cache", MarvaneMedia::MediaStore::kDiskLimit};
  MarvaneMedia::MediaMemory memory{MarvaneMedia::MediaStore::kMemoryLimit};
  platform::SerialQueue placeholderQueue{"test.placeholders"};
  MarvaneMedia::ThumbHashCache hashes{placeholderQueue};
  MarvaneMedia::MediaStore store{{.memory = memory,
                                  .disk = disk,
                                  .network = network,
                                  .http = http,
                                  .clock = storeClock,
                                  .decodeBudget = budget},
                                 {}};
  std::shared_ptr<MVMediaStore> link = std::make_shared<MVMediaStore>(MVMediaStore::Parts{
      .store = store, .memory = memory, .network = network, .placeholders = hashes, .main = main});
  ui::testkit::Fixture f;
  const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(400, 400);
};

// The held reply freezes the load, so each stage can be checked without a race: the placeholder,
// the ring at 1.2 s and, once released, the image.
TEST_F(PictureLoadTest, PlaceholderFirstTheRingOnlyAfterItsDelayThenTheImagePinned) {
  server.image("/slow.jpg", jpeg);
  server.hold("/slow.jpg");
  const auto hash = mvSamplePlaceholders().at(0);
  auto h = show({picture("/slow.jpg", "", hash)});
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/slow.jpg") == 1; }));
  // The placeholder is decoded off the interface thread and then drawn over the backdrop.
  ASSERT_TRUE(pump(*h, [&] {
    // The server still holds the picture, so a bitmap drawn at this point can only be the decoded
    // placeholder.
    for (const auto* item : h->get(ui::Query::testId("/slow.jpg")).drawn())
      if (const auto* image = std::get_if<ui::ImageItem>(&item->content); image && image->bitmap)
        return true;
    return false;
  }));
  EXPECT_EQ(shown(*h, "Loading"), 0u);
  advance(*h, 1.1);
  EXPECT_EQ(shown(*h, "Loading"), 0u) << "no ring before 1.2 s";
  advance(*h, 0.1);
  EXPECT_EQ(shown(*h, "Loading"), 1u) << "the ring once the load has taken 1.2 s";

  server.release();
  ASSERT_TRUE(pump(*h, [&] { return images(*h) == 1; }));
  EXPECT_EQ(shown(*h, "Loading"), 0u);
  // Shown, the image is pinned: a memory warning leaves it.
  const auto bucket =
      internal::bucketFor({.picture = server.url("/slow.jpg")}, {100, 100}, 2, false);
  memory.purge();
  EXPECT_TRUE(memory.best(server.url("/slow.jpg"), bucket).image);
  // Gone from the screen, it is unpinned.
  h->host().setRoot(ui::EmptyView());
  // The view has to be gone before the second purge, since its pin goes with it.
  h->update();
  memory.purge();
  EXPECT_FALSE(memory.best(server.url("/slow.jpg"), bucket).image);
}

TEST_F(PictureLoadTest, AQuickLoadNeverShowsTheRingAndAHeldImageIsReadyAtOnce) {
  server.image("/quick.jpg", jpeg);
  {
    auto h = show({picture("/quick.jpg")});
    ASSERT_TRUE(pump(*h, [&] { return images(*h) == 1; }));
    // Two seconds lie beyond the ring's delay of 1.2 s, so a ring that was still pending would
    // appear now.
    advance(*h, 2);
    EXPECT_EQ(shown(*h, "Loading"), 0u);
  }
  memory.pin(server.url("/quick.jpg"), 320);  // kept while the first view went away
  // Compared with the count at the end, so only a request made by the second view fails the test.
  const std::size_t before = server.requests("/quick.jpg");
  auto h = show({picture("/quick.jpg")});
  EXPECT_EQ(images(*h), 1u) << "ready on the first frame";
  settle(*h);
  EXPECT_EQ(server.requests("/quick.jpg"), before);
}

TEST_F(PictureLoadTest, ASmallerHeldImageShowsAtOnceAndThePinMovesToTheFittingOne) {
  const std::string url = server.url("/grow.jpg");
  server.image("/grow.jpg", jpeg);
  // Puts a 16 × 16 bitmap into memory by hand under size 160. That is enough to draw something at
  // once but not enough for this view, which still has to fetch the one for 320.
  memory.store(
      std::make_shared<MarvaneMedia::MediaImage>(
          std::make_shared<MarvaneMedia::Bitmap>(MarvaneMedia::testing::twoColours(16, 16)), 160,
          MarvaneMedia::PixelSize{16, 16}),
      url, 160);
  auto h = show({picture("/grow.jpg")});
  EXPECT_EQ(images(*h), 1u) << "the smaller image shows on the first frame";
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/grow.jpg") == 1; }));
  ASSERT_TRUE(pump(*h, [&] { return memory.best(url, 320).sufficient; }));
  // Gives the view time to switch to the new image and move its pin before the purge drops
  // whatever is not pinned.
  settle(*h);
  memory.purge();
  EXPECT_TRUE(memory.image(url, 320)) << "the shown image is pinned";
  EXPECT_FALSE(memory.image(url, 160)) << "the pin left the smaller one";
}

// None of the three paths has a reply, so each fetch ends in a 404. The first goes out at once,
// the second after 1 s and the third after another 4 s; then the disc appears and nothing more is
// fetched by itself.
TEST_F(PictureLoadTest, ThreeFailuresShowTheRetryDiscAndARetryWakesTheWholePost) {
  auto h = show({picture("/a1.jpg", "p1"), picture("/a2.jpg", "p1"), picture("/b1.jpg", "p2")});
  const auto requests = [&](std::size_t n) {
    return server.requests("/a1.jpg") == n && server.requests("/a2.jpg") == n &&
           server.requests("/b1.jpg") == n;
  };
  ASSERT_TRUE(pump(*h, [&] { return requests(1); }));
  // The wait for the next attempt starts when the failure has reached the view, so it must land
  // before the clock moves.
  settle(*h);
  advance(*h, 0.9);
  settle(*h);
  EXPECT_TRUE(requests(1)) << "the first quiet retry waits 1 s";
  advance(*h, 0.1);
  ASSERT_TRUE(pump(*h, [&] { return requests(2); }));
  settle(*h);
  advance(*h, 4);
  ASSERT_TRUE(pump(*h, [&] { return requests(3); }));
  ASSERT_TRUE(pump(*h, [&] { return shown(*h, kRetryPhoto) == 3; }));
  advance(*h, 120);
  settle(*h);
  EXPECT_TRUE(requests(3)) << "no fourth fetch until the user retries";
  // Three pictures wait under two keys, as two of them share the post p1.
  EXPECT_EQ(link->retries().keys(), 2u);

  // One tap reloads both pictures of p1, because they wait under the same key.
  h->tap(ui::Query::label(kRetryPhoto, 0));
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  ASSERT_TRUE(
      pump(*h, [&] { return server.requests("/a1.jpg") == 4 && server.requests("/a2.jpg") == 4; }));
  settle(*h);
  EXPECT_EQ(server.requests("/b1.jpg"), 3u) << "the other post's picture keeps waiting";
  EXPECT_EQ(link->retries().keys(), 1u) << "the retried post's key has gone";
  // The two retried pictures have failed again but are back in their quiet retries, so only the
  // disc of p2 is left.
  EXPECT_EQ(shown(*h, kRetryPhoto), 1u);
}

// A post is used as the key when given, otherwise the picture's address. A video without a picture
// uses its own address with "frame:" in front, and a view with neither has an empty key.
TEST_F(PictureLoadTest, PicturesWithoutAPostShareTheirAddressAsRetryKey) {
  EXPECT_EQ((MVMediaPicture{.source = {.picture = "https://m.example/a.jpg"}}).retryKey(),
            "https://m.example/a.jpg");
  EXPECT_EQ((MVMediaPicture{.source = {.video = "https://m.example/v.mp4"}}).retryKey(),
            "frame:https://m.example/v.mp4");
  EXPECT_EQ((MVMediaPicture{.source = {}, .post = "p"}).retryKey(), "p");
  EXPECT_EQ(MVMediaPicture{}.retryKey(), "");
}

TEST_F(PictureLoadTest, MeasuringOrAFixedPhaseNeverLoads) {
  // The server could deliver this picture, so a count of 0 shows that the views did not ask, not
  // that a fetch failed.
  server.image("/m.jpg", jpeg);
  ui::EnvironmentValues env;
  env.set<mvChatMeasuring>(true);
  auto measured = show({picture("/m.jpg")}, env);
  auto fixed = show({ui::View(MVMediaPicture{.source = {.picture = server.url("/m.jpg")},
                                             .size = {100, 100},
                                             .fixed = MVMediaPhase::ready()})});
  settle(*measured);
  settle(*fixed);
  EXPECT_EQ(server.requests("/m.jpg"), 0u);
  // A fixed ready phase sets only the state that is drawn; no bitmap was fetched, so there is no
  // image to show.
  EXPECT_EQ(images(*fixed), 0u);
}

TEST_F(PictureLoadTest, AMissingNetworkCostsNoAttemptAndWaitsForItsReturnAndTheBackoff) {
  // This changes only what the network object reports. The loopback server can still be reached
  // and answers with 404, so the request is counted, but the failure is put down to the missing
  // network and does not lead towards the retry disc.
  network.setForcedOffline(true);
  auto h = show({picture("/off.jpg")});
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/off.jpg") == 1; }));
  settle(*h);
  advance(*h, 60);
  settle(*h);
  EXPECT_EQ(server.requests("/off.jpg"), 1u) << "nothing while the network is away";
  EXPECT_EQ(shown(*h, kRetryPhoto), 0u);

  network.setForcedOffline(false);
  settle(*h);
  // The 60 s spent offline do not count: the 2 s start with the network's return, and 1.9 s are
  // not enough.
  advance(*h, 1.9);
  settle(*h);
  EXPECT_EQ(server.requests("/off.jpg"), 1u) << "the backoff of 2 s first";
  // Offline again just before the wait ends, so that the second failure is also put down to the
  // network and the next wait doubles to 4 s.
  network.setForcedOffline(true);
  advance(*h, 0.1);
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/off.jpg") == 2; }));
  settle(*h);
  network.setForcedOffline(false);
  settle(*h);
  advance(*h, 3.9);
  settle(*h);
  EXPECT_EQ(server.requests("/off.jpg"), 2u) << "the backoff doubles";
  advance(*h, 0.1);
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/off.jpg") == 3; }));
}

TEST_F(PictureLoadTest, AVideoWhoseFrameCannotBeReadKeepsItsPlaceholderWithoutRetries) {
  // The download itself succeeds, and only reading a frame from the text fails. Such a failure is
  // final, unlike a failed fetch.
  server.image("/clip.mp4", platform::toBytes("this is no video"));
  auto h = show({ui::View(MVMediaPicture{.source = {.video = server.url("/clip.mp4")},
                                         .size = {100, 100},
                                         .decoration = MVMediaDecoration::playDisc,
                                         .video = true})});
  ASSERT_TRUE(pump(*h, [&] { return server.requests("/clip.mp4") >= 1; }));
  // Quiet retries would have run and failed three times by now, and shown the retry disc.
  for (int round = 0; round < 4; ++round) {
    // Results land first, then 10 s pass, more than either quiet wait of 1 s and 4 s. Four rounds
    // leave time for every attempt that could follow.
    settle(*h);
    advance(*h, 10);
  }
  settle(*h);
  EXPECT_EQ(server.requests("/clip.mp4"), 1u);
  EXPECT_EQ(shown(*h, "Couldn\u2019t load the video. Retry"), 0u);
  EXPECT_EQ(images(*h), 0u);
}

TEST(MediaRetries, ACancelledWaiterLeavesNoKeyBehind) {
  MVMediaRetries retries;
  int woken = 0;
  ui::TaskToken cancelled;
  cancelled.cancel();
  // A token that is already cancelled gets its callback at once and is not stored, so the caller
  // is never left waiting.
  retries.next("p", cancelled, [&] { ++woken; });
  EXPECT_EQ(woken, 1);
  EXPECT_EQ(retries.keys(), 0u);

  ui::TaskToken a, b;
  retries.next("p", a, [&] { ++woken; });
  retries.next("p", b, [&] { ++woken; });
  // Cancelling also wakes the waiter, which brings the count to 2 here and to 3 with b. The key
  // stays as long as one waiter is left under it.
  a.cancel();
  EXPECT_EQ(retries.waiting("p"), 1u);
  b.cancel();
  EXPECT_EQ(retries.keys(), 0u) << "an emptied key is erased";
  EXPECT_EQ(woken, 3);

  ui::TaskToken c;
  retries.next("q", c, [&] { ++woken; });
  retries.retry("q");
  // The first retry has woken and removed the waiter, so this one finds nothing: the count ends at
  // 4, not 5.
  retries.retry("q");
  EXPECT_EQ(woken, 4);
  EXPECT_EQ(retries.keys(), 0u);
}

}  // namespace
}  // namespace MarvaneDesign
