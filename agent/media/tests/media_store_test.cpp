/*
 * Runs the whole media store against a loopback HTTPS server, with real disk and memory caches, to
 * check where each answer comes from and how many requests it cost. A test sets replies on the
 * Server by path, asks the store through an Answer callback, then compares the reported origin and
 * the recorded paths. Holding a path keeps a download in flight while waiters join or leave. Time
 * for host rests comes from a manual clock, while the store's own threads run in real time, hence
 * the bounded polling loops.
 */
#include "agent/media/media_store.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>

#include "agent/media/media_system.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"

namespace MarvaneMedia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::http::testing::TlsTestServer;

// A loopback HTTPS server whose answers each test sets by path; a path can be held until the
// test lets it go, to keep a download in flight.
class Server {
 public:
  using Reply = TlsTestServer::Reply;

  // Requests come in on the server's side while the test thread changes the replies, so the state
  // shared with answer is guarded by the mutex.
  Server()
      : server_([this](const std::string& head, const std::string&) { return answer(head); }) {}

  void on(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  void image(const std::string& path, const platform::Bytes& bytes,
             const std::string& type = "image/jpeg") {
    on(path, TlsTestServer::reply(200, {"Content-Type: " + type}, platform::toString(bytes)));
  }
  // One path is held at a time; holding another lets the first go at its next wake-up.
  void hold(const std::string& path) {
    const std::lock_guard lock(mutex_);
    held_ = path;
  }
  void release() {
    {
      const std::lock_guard lock(mutex_);
      held_.clear();
    }
    // Notified after the lock is gone, so a woken request need not wait for it again.
    changed_.notify_all();
  }
  // Waits until `count` requests have arrived.
  bool requests(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Counts the requests since the server started, not since this call, and returns false if ten
    // seconds pass without enough of them.
    return changed_.wait_for(lock, 10s, [&] { return paths_.size() >= count; });
  }
  std::vector<std::string> paths() const {
    const std::lock_guard lock(mutex_);
    return paths_;
  }
  std::vector<std::string> heads() const { return server_.heads(); }
  std::string url(const std::string& path, const std::string& host = "localhost") const {
    return server_.url(path, host);
  }
  const std::string& caFile() const { return server_.caFile(); }

 private:
  // Takes the path from between the first two spaces of the request line: in "GET /a.jpg HTTP/1.1"
  // it starts at 4, the next space is at 10, so six characters are kept.
  Reply answer(const std::string& head) {
    const auto start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    std::unique_lock lock(mutex_);
    // Recorded before the hold, so requests can report a download that is still waiting for its
    // answer.
    paths_.push_back(path);
    changed_.notify_all();
    // The wait gives up the mutex, so the test can go on setting replies. After ten seconds the
    // answer goes out even if nobody released the path, which keeps a failed test from hanging.
    changed_.wait_for(lock, 10s, [&] { return held_ != path; });
    // Looked up after the hold, so a reply set while the path was held is the one sent.
    const auto it = replies_.find(path);
    return it != replies_.end() ? it->second : TlsTestServer::reply(404, {}, "missing");
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> paths_;
  std::string held_;
  // Declared last so that it starts after, and stops before, the mutex and maps its handler uses.
  TlsTestServer server_;
};

// Turns a store callback into something a test can block on.
template <class T>
struct Answer {
  std::promise<MediaOutcome<T>> promise;
  // Must follow the promise, which it is initialised from. It is shared because some tests read
  // the same answer more than once.
  std::shared_future<MediaOutcome<T>> future = promise.get_future().share();
  std::function<void(MediaOutcome<T>)> callback() {
    // Captures this, so the Answer must outlive the request. A second outcome would make set_value
    // throw, so the store has to answer just once.
    return [this](MediaOutcome<T> outcome) { promise.set_value(std::move(outcome)); };
  }
  MediaOutcome<T> get() {
    // Longer than the ten seconds a held path can take, so a forgotten release alone does not end
    // as a missing answer.
    if (future.wait_for(15s) != std::future_status::ready) {
      ADD_FAILURE() << "no answer";
      return MediaError{.kind = MediaError::Kind::cancelled, .message = "test timed out"};
    }
    return future.get();
  }
  bool ready() { return future.wait_for(0s) == std::future_status::ready; }
};

using Loaded = MediaStore::Loaded;

platform::http::CurlHttpClientOptions trusting(const std::string& caFile) {
  platform::http::CurlHttpClientOptions options;
  // The server's certificate is signed for the tests only, so the client must be given its
  // authority to accept the connection.
  options.caFile = caFile;
  return options;
}

MediaStoreOptions localOptions() {
  MediaStoreOptions options;
  options.mediaHost = "localhost";
  return options;
}

MediaOrigin originOf(const MediaOutcome<Loaded>& outcome) {
  EXPECT_TRUE(std::holds_alternative<Loaded>(outcome));
  // After a failed expectation some value must still be returned; the failure is already recorded,
  // so the test fails whatever follows.
  return std::holds_alternative<Loaded>(outcome) ? std::get<Loaded>(outcome).origin
                                                 : MediaOrigin::memory;
}

MediaError errorOf(const MediaOutcome<Loaded>& outcome) {
  EXPECT_TRUE(std::holds_alternative<MediaError>(outcome));
  return std::holds_alternative<MediaError>(outcome) ? std::get<MediaError>(outcome) : MediaError{};
}

class MediaStoreTest : public ::testing::Test {
 protected:
  // 250 × 1024 × 1024 bytes, far more than the test pictures need, so nothing is evicted unless a
  // test asks for a smaller limit.
  MediaStoreTest() { makeStore(262'144'000); }

  void makeStore(std::int64_t diskLimit) {
    // The old store works on the old caches, so it has to go before they are replaced.
    store.reset();
    // The folder stays the same between calls, so files written under an earlier store are found
    // again by the next one.
    disk = std::make_unique<MediaDisk>(folder.path() / "cache", diskLimit);
    memory = std::make_unique<MediaMemory>(MediaStore::kMemoryLimit);
    store = std::make_unique<MediaStore>(MediaStoreParts{.memory = *memory,
                                                         .disk = *disk,
                                                         .network = network,
                                                         .http = http,
                                                         .clock = clock,
                                                         .decodeBudget = budget},
                                         localOptions());
  }

  // Asks as a view would, with resizing on the media host unless untransformed is set, whereas
  // load below fetches the address as given.
  MediaOutcome<Loaded> image(const std::string& url, Bucket bucket = 640,
                             bool untransformed = false) {
    Answer<Loaded> answer;
    store->image(url, bucket, MediaPriority::visible, untransformed, {}, answer.callback());
    return answer.get();
  }
  MediaOutcome<Loaded> load(const std::string& url, Bucket bucket = 640) {
    Answer<Loaded> answer;
    store->load(url, bucket, MediaPriority::visible, {}, answer.callback());
    return answer.get();
  }

  testing::TempFolder folder;
  Server server;
  platform::ManualClock clock;
  DecodeBudget budget{MediaStore::kDecodeBudget};
  MediaNetwork network{nullptr};
  // Needs the certificate file from the server, so the server must be declared above it.
  platform::http::CurlHttpClient http{trusting(server.caFile())};
  std::unique_ptr<MediaDisk> disk;
  std::unique_ptr<MediaMemory> memory;
  // Declared after the parts it works on, so it is destroyed before them.
  std::unique_ptr<MediaStore> store;
  const platform::Bytes picture = testing::jpegOf(800, 600);
};

TEST_F(MediaStoreTest, TwoWaitersShareOneDownloadAndTheNextAskIsAnsweredFromMemory) {
  server.image("/a.jpg", picture);
  server.hold("/a.jpg");
  Answer<Loaded> first, second;
  store->load(server.url("/a.jpg"), 640, MediaPriority::visible, {}, first.callback());
  store->load(server.url("/a.jpg"), 640, MediaPriority::viewer, {}, second.callback());
  // Makes sure the download has begun before it is released.
  ASSERT_TRUE(server.requests(1));
  server.release();
  EXPECT_EQ(originOf(first.get()), MediaOrigin::network);
  EXPECT_EQ(originOf(second.get()), MediaOrigin::network);
  // The same image object, not two equal ones: the picture was decoded once for both.
  EXPECT_EQ(std::get<Loaded>(first.get()).image, std::get<Loaded>(second.get()).image);
  EXPECT_EQ(server.paths().size(), 1U);
  // Untransformed, so the address is the one load stored under.
  EXPECT_EQ(originOf(image(server.url("/a.jpg"), 640, true)), MediaOrigin::memory);
  const auto held = store->cachedImage(server.url("/a.jpg"), 320);
  // The 640 image covers a request for 320.
  EXPECT_TRUE(held.image && held.sufficient);
  EXPECT_EQ(store->jobCount(), 0U);
}

// A call that comes after the only waiter called a download off, while that download is still
// ending, gets a download of its own, not the cancellation.
TEST_F(MediaStoreTest, ACallAfterTheLastWaiterLeftDownloadsAfresh) {
  server.image("/c.jpg", picture);
  server.hold("/c.jpg");
  Answer<Loaded> first, second;
  const MediaCall call =
      store->load(server.url("/c.jpg"), 640, MediaPriority::visible, {}, first.callback());
  ASSERT_TRUE(server.requests(1));
  // The path is still held here, so the download cannot have finished by itself.
  call.cancel();
  store->load(server.url("/c.jpg"), 320, MediaPriority::visible, {}, second.callback());
  EXPECT_EQ(errorOf(first.get()).kind, MediaError::Kind::cancelled);
  server.release();  // the server answers one request at a time: the held one goes first
  EXPECT_EQ(originOf(second.get()), MediaOrigin::network);
  EXPECT_EQ(server.paths().size(), 2U);
}

TEST_F(MediaStoreTest, ACancelledWaiterLeavesTheOthersDownloadRunning) {
  server.image("/b.jpg", picture);
  server.hold("/b.jpg");
  Answer<Loaded> first, second;
  const MediaCall call =
      store->load(server.url("/b.jpg"), 640, MediaPriority::visible, {}, first.callback());
  // A different bucket still shares the download, because the address is the same; the last line
  // of the test sees a single request.
  store->load(server.url("/b.jpg"), 320, MediaPriority::visible, {}, second.callback());
  ASSERT_TRUE(server.requests(1));
  call.cancel();
  EXPECT_EQ(errorOf(first.get()).kind, MediaError::Kind::cancelled);
  // The remaining waiter must neither inherit the cancellation nor be answered early.
  EXPECT_FALSE(second.ready());
  server.release();
  EXPECT_EQ(originOf(second.get()), MediaOrigin::network);
  EXPECT_EQ(server.paths().size(), 1U);
}

TEST_F(MediaStoreTest, AFailingHostRestsAfterFiveAnswersOfFiveHundredOrMore) {
  server.on("/bad.jpg", TlsTestServer::reply(503, {}, "busy"));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(errorOf(load(server.url("/bad.jpg"))), MediaError::answer(503));
  }
  // Hosts are compared without regard to case.
  EXPECT_TRUE(store->isResting("LOCALHOST"));
  // Starting the rest also clears the count, so the host begins anew afterwards.
  EXPECT_EQ(store->failureCount("localhost"), 0);
  // A new download waits out the rest.
  server.image("/good.jpg", picture);
  Answer<Loaded> waiting;
  store->load(server.url("/good.jpg"), 640, MediaPriority::visible, {}, waiting.callback());
  // Real time, not the manual clock: it gives a request sent too early the chance to show up in
  // the count.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(server.paths().size(), 5U);
  // Moves the clock past the rest without waiting for it; only then may the sixth request go out.
  clock.advance(31);
  EXPECT_EQ(originOf(waiting.get()), MediaOrigin::network);
  EXPECT_EQ(server.paths().size(), 6U);
}

TEST_F(MediaStoreTest, AJobGivenUpWhileItsHostRestsEndsWithinOneSleepWithoutDownloading) {
  server.on("/bad.jpg", TlsTestServer::reply(503, {}, "busy"));
  for (int i = 0; i < 5; ++i) load(server.url("/bad.jpg", "127.0.0.1"));
  ASSERT_TRUE(store->isResting("127.0.0.1"));
  const std::string later = server.url("/later.jpg", "127.0.0.1");
  server.image("/later.jpg", picture);
  Answer<Loaded> waiting;
  const MediaCall call = store->load(later, 640, MediaPriority::visible, {}, waiting.callback());
  std::shared_ptr<MediaJob> job;
  // The job may appear a little after load returns, so look for it for up to two seconds. Holding
  // the pointer lets the test question the job after the store has let go of it.
  for (int i = 0; i < 400 && !job; ++i) {
    job = store->job(later);
    if (!job) std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(job);
  call.cancel();
  EXPECT_EQ(errorOf(waiting.get()).kind, MediaError::Kind::cancelled);
  // The rest never ends on the manual clock; the run sees the mark at its next wake-up.
  for (int i = 0; i < 300 && store->jobCount() > 0; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(store->jobCount(), 0U);
  EXPECT_TRUE(job->hasResult());
  // Still the five failures: the abandoned job never reached the server.
  EXPECT_EQ(server.paths().size(), 5U);
}

TEST_F(MediaStoreTest, FourServerErrorsThenANotFoundStartNoRest) {
  server.on("/bad.jpg", TlsTestServer::reply(500, {}, "x"));
  for (int i = 0; i < 4; ++i) load(server.url("/bad.jpg"));
  // One short of the five that start a rest.
  EXPECT_EQ(store->failureCount("localhost"), 4);
  EXPECT_EQ(errorOf(load(server.url("/missing.jpg"))), MediaError::answer(404));
  // A 404 shows that the host is answering, so it clears the count instead of adding to it.
  EXPECT_EQ(store->failureCount("localhost"), 0);
  EXPECT_FALSE(store->isResting("localhost"));
}

TEST_F(MediaStoreTest, AnOfflineErrorIsNotCountedAgainstTheHost) {
  // The same address is asked twice and fails both times; only the state of the network watch
  // differs, and with it whether the host is blamed.
  network.update(false, false);
  const std::string closed = "https://127.0.0.1:9/x.jpg";  // nothing listens on the discard port
  const auto error = errorOf(load(closed));
  EXPECT_EQ(error.kind, MediaError::Kind::urlLoading);
  EXPECT_TRUE(MediaNetwork::isOffline(error));
  EXPECT_EQ(store->failureCount("127.0.0.1"), 0);
  network.update(true, false);
  load(closed);
  EXPECT_EQ(store->failureCount("127.0.0.1"), 1);
}

TEST_F(MediaStoreTest, TheDiskCacheEvictsTheOldestAndSurvivesARestart) {
  const auto size = static_cast<std::int64_t>(picture.size());
  // Room for two and a half pictures, so the third one stored pushes out the first.
  makeStore(size * 2 + size / 2);
  for (const char* path : {"/1.jpg", "/2.jpg", "/3.jpg"}) {
    server.image(path, picture);
    EXPECT_EQ(originOf(load(server.url(path))), MediaOrigin::network);
    // Spaces the files out in time, so that there is no doubt which is the oldest.
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(disk->totalBytes(), size * 2);
  makeStore(size * 2 + size / 2);  // a new process: fresh memory, the same folder
  EXPECT_EQ(originOf(load(server.url("/3.jpg"))), MediaOrigin::disk);
  EXPECT_EQ(originOf(load(server.url("/2.jpg"))), MediaOrigin::disk);
  // Asked last on purpose: storing it again overfills the cache and pushes out one of the other
  // two.
  EXPECT_EQ(originOf(load(server.url("/1.jpg"))), MediaOrigin::network);  // it was evicted
  EXPECT_EQ(server.paths().size(), 4U);
}

TEST_F(MediaStoreTest, ADamagedCacheFileIsDroppedAndFetchedAgain) {
  server.image("/d.jpg", picture);
  load(server.url("/d.jpg"));
  const auto file = disk->file(server.url("/d.jpg"));
  ASSERT_TRUE(file);
  testing::writeBytes(*file, platform::toBytes("not a picture any more"));
  // Without this the intact image in memory would answer and the damaged file would never be read.
  memory->removeAll();
  // The first load reports the damage instead of hiding it; only the next one goes back to the
  // server.
  EXPECT_EQ(errorOf(load(server.url("/d.jpg"))), MediaError::unreadable());
  EXPECT_FALSE(disk->file(server.url("/d.jpg")));
  EXPECT_EQ(originOf(load(server.url("/d.jpg"))), MediaOrigin::network);
  EXPECT_EQ(server.paths().size(), 2U);
}

TEST_F(MediaStoreTest, MediaHostPicturesComeResizedWithTheImageAcceptHeader) {
  // The width in the address is the bucket asked for, 640 being the default of image.
  const std::string resized =
      "/cdn-cgi/image/width=640,quality=82,format=auto,fit=scale-down/p.jpg";
  server.image(resized, testing::jpegOf(640, 480));
  EXPECT_EQ(originOf(image(server.url("/p.jpg"))), MediaOrigin::network);
  // One resized picture that arrives and decodes is enough to settle the switch.
  EXPECT_EQ(store->transforms().state(), TransformState::on);
  ASSERT_EQ(server.paths(), std::vector<std::string>{resized});
  EXPECT_NE(server.heads()[0].find("Accept: image/avif,image/webp,image/*;q=0.8"),
            std::string::npos);
  // Untransformed: fetched exactly as passed, even while the switch is on.
  server.image("/p.jpg", picture);
  // At 320, because the first call left a 640 image in memory.
  EXPECT_EQ(originOf(image(server.url("/p.jpg"), 320, true)), MediaOrigin::network);
  EXPECT_EQ(server.paths().back(), "/p.jpg");
}

TEST_F(MediaStoreTest, AFailedResizedFetchFallsBackAndSwitchesResizingOff) {
  // The resized address answers a page, not a picture.
  server.on("/cdn-cgi/image/width=320,quality=82,format=auto,fit=scale-down/q.jpg",
            TlsTestServer::reply(200, {"Content-Type: text/html"}, "<html></html>"));
  server.image("/q.jpg", picture);
  EXPECT_EQ(originOf(image(server.url("/q.jpg"), 320)), MediaOrigin::network);
  EXPECT_EQ(store->transforms().state(), TransformState::off);
  // The resized address first, then the plain one within the same call, so the caller sees only
  // the picture.
  EXPECT_EQ(server.paths().size(), 2U);
  server.image("/r.jpg", picture);
  image(server.url("/r.jpg"), 320);
  EXPECT_EQ(server.paths().back(), "/r.jpg");  // straight to the plain address now
}

TEST_F(MediaStoreTest, PrefetchWarmsTheDiskAndForgetDropsEverything) {
  const std::string resized =
      "/cdn-cgi/image/width=960,quality=82,format=auto,fit=scale-down/w.jpg";
  server.image(resized, testing::jpegOf(960, 720));
  // The same entry twice must still cost a single request.
  store->prefetch({{server.url("/w.jpg"), 960}, {server.url("/w.jpg"), 960}});
  ASSERT_TRUE(server.requests(1));
  for (int i = 0; i < 400 && store->jobCount() > 0; ++i) std::this_thread::sleep_for(5ms);
  // From disk and not from memory: a prefetch saves the file but leaves the decoding to the first
  // real request.
  EXPECT_EQ(originOf(image(server.url("/w.jpg"), 960)), MediaOrigin::disk);
  EXPECT_EQ(server.paths().size(), 1U);

  std::promise<void> forgotten;
  store->forget({server.url("/w.jpg")}, [&] { forgotten.set_value(); });
  // Forgetting ends through a callback, so the checks must wait for it or they might look too
  // soon.
  forgotten.get_future().wait();
  EXPECT_FALSE(store->cachedImage(server.url("/w.jpg"), 960).image);
  // Stored under the resized address, yet dropped although only the plain one was given.
  EXPECT_FALSE(disk->file(server.url(resized)));
}

TEST_F(MediaStoreTest, PrefetchStartsNothingOnAConstrainedPath) {
  network.update(true, true);
  // The path is online but constrained, and that alone stops a prefetch.
  store->prefetch({{server.url("/c.jpg"), 320}});
  EXPECT_EQ(store->jobCount(), 0U);
  EXPECT_TRUE(server.paths().empty());
}

TEST_F(MediaStoreTest, CancelPrefetchCallsOffADownloadNobodyWaitsFor) {
  // Not on the media host, so the prefetch fetches the address itself.
  const std::string plain = server.url("/z.jpg", "127.0.0.1");
  server.image("/z.jpg", picture);
  server.hold("/z.jpg");
  store->prefetch({{plain, 160}});
  ASSERT_TRUE(server.requests(1));
  const auto job = store->job(plain);
  ASSERT_TRUE(job);
  store->cancelPrefetch({{plain, 160}});
  // The server still holds the reply, so the job can only end by being cancelled.
  for (int i = 0; i < 400 && store->jobCount() > 0; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(job->isCancelled());
  EXPECT_EQ(store->jobCount(), 0U);
  // Lets the server's handler go at once instead of sitting out its ten seconds.
  server.release();
  EXPECT_FALSE(disk->file(plain));
}

TEST_F(MediaStoreTest, ShareCopiesAreNamedByTheirBytesOrFallBackToDat) {
  server.on("/blob", TlsTestServer::reply(200, {}, "plain bytes nobody recognises"));
  Answer<fs::path> copy;
  store->shareCopy(server.url("/blob"), "shared", MediaPriority::visible, {}, copy.callback());
  const auto outcome = copy.get();
  ASSERT_TRUE(std::holds_alternative<fs::path>(outcome));
  const fs::path file = std::get<fs::path>(outcome);
  EXPECT_EQ(file.filename(), "shared.dat");
  // Each copy lies in a folder of its own below MarvaneShare, so the clean-up removes that folder
  // and not just the file.
  EXPECT_EQ(file.parent_path().parent_path().filename(), "MarvaneShare");
  EXPECT_TRUE(fs::exists(file));
  fs::remove_all(file.parent_path());

  server.image("/pic", picture);
  Answer<fs::path> named;
  store->shareCopy(server.url("/pic"), "photo", MediaPriority::visible, {}, named.callback());
  const fs::path jpg = std::get<fs::path>(named.get());
  // The address has no extension, so the name cannot have come from there.
  EXPECT_EQ(jpg.filename(), "photo.jpg");
  fs::remove_all(jpg.parent_path());

  Answer<fs::path> escaping;
  // A name that climbs out of the folder ends in an error, not in a file somewhere else.
  store->shareCopy(server.url("/pic"), "../../evil", MediaPriority::visible, {},
                   escaping.callback());
  EXPECT_EQ(std::get<MediaError>(escaping.get()).kind, MediaError::Kind::fileSystem);
}

TEST_F(MediaStoreTest, PlaylistsGiveNoPosterFrameButACachedFrameIsStillServed) {
  Answer<Loaded> playlist;
  // The extension is recognised in capitals too, and the request fails without a frame.
  store->posterFrame(server.url("/LIVE.M3U8"), 320, playlist.callback());
  EXPECT_EQ(errorOf(playlist.get()), MediaError::unreadable());
  // A frame already in the disk cache answers from disk, then from memory.
  const fs::path staged = disk->stagingFile();
  testing::writeBytes(staged, testing::jpegOf(96, 54));
  // Frames are kept under the video's address with "frame:" in front. Putting one there by hand
  // shows that the caches are asked before the playlist is refused.
  disk->store(staged, "frame:" + server.url("/LIVE.M3U8"));
  Answer<Loaded> fromDisk, fromMemory;
  store->posterFrame(server.url("/LIVE.M3U8"), 320, fromDisk.callback());
  EXPECT_EQ(originOf(fromDisk.get()), MediaOrigin::disk);
  store->posterFrame(server.url("/LIVE.M3U8"), 320, fromMemory.callback());
  EXPECT_EQ(originOf(fromMemory.get()), MediaOrigin::memory);
}

TEST_F(MediaStoreTest, PosterFramesAreMadeOnceAndThenServedFromTheCaches) {
  const fs::path video = folder.path() / "clip.mp4";
  testing::writeVideo(video, 320, 240, 1);
  std::ifstream in(video, std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  server.on("/clip.mp4", TlsTestServer::reply(200, {"Content-Type: video/mp4"}, bytes));
  Answer<Loaded> made, again, afterTrim;
  store->posterFrame(server.url("/clip.mp4"), 160, made.callback());
  const auto outcome = made.get();
  EXPECT_EQ(originOf(outcome), MediaOrigin::network);
  // The video is 320 wide, so the frame was scaled down to the bucket.
  EXPECT_EQ(std::get<Loaded>(outcome).image->bitmap().width, 160);
  store->posterFrame(server.url("/clip.mp4"), 160, again.callback());
  EXPECT_EQ(originOf(again.get()), MediaOrigin::memory);
  // Empties memory, as nothing is pinned, so the next answer must come from the frame on disk.
  memory->purge();
  store->posterFrame(server.url("/clip.mp4"), 160, afterTrim.callback());
  EXPECT_EQ(originOf(afterTrim.get()), MediaOrigin::disk);
  // One download served all three requests.
  EXPECT_EQ(server.paths().size(), 1U);
  EXPECT_TRUE(fs::is_empty(folder.path() / "cache" / ".staging"));  // the video was not kept
}

TEST_F(MediaStoreTest, AMemoryWarningTrimsOnlyTheMemoryCache) {
  server.image("/m.jpg", picture);
  load(server.url("/m.jpg"));
  store->receiveMemoryWarning();
  // Looks in memory only, so it finds nothing although the file is still on disk.
  EXPECT_FALSE(store->cachedImage(server.url("/m.jpg"), 640).image);
  EXPECT_EQ(originOf(load(server.url("/m.jpg"))), MediaOrigin::disk);
}

}  // namespace
}  // namespace MarvaneMedia

namespace MarvaneMedia {
namespace {

// Checks that the parts fit together when built from paths, a monitor and a clock, without any
// download.
TEST(MediaSystemTest, BuildsTheStoreOverTheUsersCachesFolder) {
  testing::TempFolder root;
  const platform::Paths paths(root.path(), platform::User{1000, "/home/alice"});
  platform::ManualClock clock;
  // With no monitor to report a path, the network counts as online from the start.
  MediaSystem media({.paths = paths, .monitor = nullptr, .clock = clock});
  EXPECT_TRUE(media.network().isOnline());
  EXPECT_FALSE(media.store().cachedImage("https://a.example/p.jpg", 320).image);
  EXPECT_EQ(mediaHttpOptions().maxConnectionsPerHost, 6);
}

}  // namespace
}  // namespace MarvaneMedia
