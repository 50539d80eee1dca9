#include "netext/service/heartbeat_sender.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lib/health/updating_marker.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::service {
namespace {

using Change = MacHealth::HeartbeatCredentials::Change;
using MacHealth::HeartbeatCredentials;
using MacHealth::HeartbeatStatus;
using platform::http::Response;
using platform::net::NetworkPath;

constexpr const char* kToken = "hbt_0123456789abcdef";

HeartbeatCredentials credentials(std::string token = kToken, std::string account = "alice") {
  return {platform::crypto::SecretBytes::fromText(token), "device-1", std::move(account)};
}

struct FakeOwner final : HeartbeatFactsSource {
  HeartbeatFacts heartbeatFacts() override { return facts; }
  bool filterRunning() override { return running; }
  HeartbeatFacts facts{{}, 7, "0011223344556677", 42, std::nullopt, "boot-1", true};
  bool running = false;
};

class HeartbeatSenderTest : public ::testing::Test {
 protected:
  HeartbeatSenderTest() {
    std::filesystem::create_directories(application());
    make();
  }

  std::filesystem::path application() const { return root_.path() / "Applications/Marvane.app"; }
  ~HeartbeatSenderTest() override { sender_.reset(); }

  void make(bool watchApplications = false) {
    sender_.reset();
    HeartbeatSender::Settings settings{platform::Paths(root_.path(), {::getuid(), "/home/test"})};
    settings.backend.baseURL = "https://backend.test/";
    settings.identity.shortVersion = "1.2";
    settings.identity.bundleVersion = "34";
    settings.watchApplications = watchApplications;
    sender_ = std::make_unique<HeartbeatSender>(queue_, http_, monitor_, notifier_, owner_, clock_,
                                                logger_, settings);
  }

  void start() {
    sender_->start();
    monitor_.report({{"eth0"}, NetworkPath::Status::satisfied});
    queue_.runUntilIdle();
  }

  std::filesystem::path file() const {
    return root_.path() / "home/test/Library/Application Support/Marvane/heartbeat.json";
  }

  std::size_t sentCount() const { return http_.sent().size(); }

  // The events of the body of the request waiting for an answer.
  std::vector<std::string> pendingKinds() const {
    const auto pending = http_.pending();
    EXPECT_FALSE(pending.empty());
    if (pending.empty()) return {};
    const auto body = platform::json::parse(pending.back().request.body);
    std::vector<std::string> kinds;
    for (const auto& event : body.at("events"))
      kinds.push_back(event.at("kind").get<std::string>());
    return kinds;
  }

  void answer(int status) {
    const auto pending = http_.pending();
    ASSERT_FALSE(pending.empty());
    http_.respond(pending.back().id, Response{status, {}, {}, pending.back().request.url});
    queue_.runUntilIdle();
  }

  // Lets time pass, answering every post as delivered; gives the kinds of the events sent.
  std::vector<std::string> drive(double seconds) {
    std::vector<std::string> kinds;
    for (double passed = 0; passed < seconds; passed += 1) {
      queue_.advance(1);
      while (!http_.pending().empty()) {
        for (auto& kind : pendingKinds()) kinds.push_back(std::move(kind));
        answer(200);
      }
    }
    return kinds;
  }

  // Waits (briefly) for a task posted from another thread, and runs it.
  void runPosted() {
    for (int i = 0; i < 2000 && queue_.pendingTasks() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    queue_.runUntilIdle();
  }

  bool logged(const std::string& text) const {
    for (const auto& line : sink_->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  void record(const std::string& kind, double at, std::optional<std::string> detail = {}) {
    sender_->record(kind, platform::Date(at), std::move(detail));
    queue_.runUntilIdle();
  }

  platform::fs::testing::TemporaryFolder root_;
  platform::ManualClock clock_;
  platform::ManualExecutor queue_{clock_};
  platform::http::FakeHttpClient http_;
  platform::net::FakePathMonitor monitor_;
  platform::notify::FakeNotifier notifier_;
  FakeOwner owner_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "filter"};
  std::unique_ptr<HeartbeatSender> sender_;
};

TEST_F(HeartbeatSenderTest, PostsNothingWithoutATokenAndAtOnceAfterOne) {
  start();
  record("woke", 1000);
  queue_.advance(900);
  EXPECT_EQ(sentCount(), 0u);
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::token);

  EXPECT_EQ(sender_->take(credentials(), false), Change::take);
  queue_.runUntilIdle();
  ASSERT_EQ(sentCount(), 1u);
  const auto request = http_.sent().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "https://backend.test/api/device/heartbeat");
  EXPECT_EQ(request.headers.at("authorization"), std::string("Heartbeat ") + kToken);
  EXPECT_EQ(request.headers.at("X-Marvane-Device"), "device-1");
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
  const auto body = platform::json::parse(request.body);
  EXPECT_EQ(body.at("device"), "device-1");
  EXPECT_EQ(body.at("edition"), "direct");
  EXPECT_EQ(body.at("app"), "1.2 (34)");
  EXPECT_EQ(body.at("sender"), "net");
  EXPECT_EQ(body.at("policyHash"), "0011223344556677");
  EXPECT_EQ(body.at("rulesVersion"), 42);
  EXPECT_TRUE(body.contains("onGuardAt"));
  EXPECT_EQ(pendingKinds(), std::vector<std::string>{"woke"});
  // The token is never written to the log.
  for (const auto& line : sink_->texts()) EXPECT_EQ(line.find(kToken), std::string::npos);
}

TEST_F(HeartbeatSenderTest, RefusesMalformedTokensAndOtherAccountsUnderTheLock) {
  start();
  const std::string longToken = "hbt_" + std::string(600, 'a');
  for (const std::string& token : std::vector<std::string>{
           "abc_0123456789", "hbt_12345", "hbt_0123\r\nX-Evil: 1", "hbt_0123 456789", longToken}) {
    SCOPED_TRACE(token.substr(0, 20));
    EXPECT_EQ(sender_->take(credentials(token), false), Change::refuseMalformed);
  }
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::token);
  EXPECT_TRUE(logged("heartbeat: a malformed token refused"));

  EXPECT_EQ(sender_->take(credentials(), true), Change::take);
  EXPECT_EQ(sender_->take(credentials("hbt_otheraccount1", "bob"), true),
            Change::refuseOtherAccount);
  EXPECT_EQ(sender_->take(credentials("hbt_newtokenforalice"), true), Change::take);
  EXPECT_EQ(sender_->status().account, "alice");
}

TEST_F(HeartbeatSenderTest, RetriesKeepTheBatchAndAMalformedAnswerDropsExactlyIt) {
  start();
  for (int i = 0; i < 60; ++i) record("event", 1000 + i);
  sender_->take(credentials(), false);
  queue_.runUntilIdle();
  ASSERT_EQ(pendingKinds().size(), 50u);

  for (const long delay : {10L, 20L, 40L}) {
    const auto before = sentCount();
    answer(503);
    EXPECT_TRUE(logged("heartbeat: not sent (503); again in " + std::to_string(delay) + " s"));
    queue_.advance(static_cast<double>(delay));
    EXPECT_EQ(sentCount(), before + 1);
    EXPECT_EQ(sender_->status().pending, 60);
  }
  answer(400);
  EXPECT_TRUE(logged("heartbeat: refused as malformed (400); 50 events dropped"));
  EXPECT_EQ(sender_->status().pending, 10);
  // The next post, at the normal pace, carries the following events.
  queue_.advance(300);
  EXPECT_EQ(pendingKinds().size(), 10u);
  answer(200);
  const auto status = sender_->status();
  EXPECT_EQ(status.pending, 0);
  EXPECT_EQ(status.lastStatus, 200);
  EXPECT_EQ(status.lastSentAt, clock_.now());
}

TEST_F(HeartbeatSenderTest, ARefusedTokenStopsPostingUntilANewOne) {
  start();
  sender_->take(credentials(), false);
  queue_.runUntilIdle();
  answer(401);
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::newToken);
  EXPECT_TRUE(logged("heartbeat: the server refused the token (401); waiting for a new one"));
  record("woke", 1000);
  queue_.advance(1000);
  EXPECT_EQ(sentCount(), 1u);

  sender_->take(credentials("hbt_replacement001"), false);
  queue_.runUntilIdle();
  EXPECT_EQ(sentCount(), 2u);
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);

  // A refusal of a token that was replaced while its request was under way changes nothing.
  sender_->take(credentials("hbt_replacement002"), false);
  answer(403);
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);
  queue_.advance(10);
  EXPECT_EQ(sentCount(), 3u);
}

TEST_F(HeartbeatSenderTest, CredentialsAndEventsSurviveARestart) {
  sender_->take(credentials(), false);
  record("will_sleep", 1000);
  record("will_sleep", 1000);  // the same event twice is queued once
  ASSERT_TRUE(std::filesystem::exists(file()));
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The next run queues an event before it starts: nothing saved is lost.
  make();
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);
  record("woke", 2000);
  make();
  start();
  EXPECT_EQ(pendingKinds(), (std::vector<std::string>{"will_sleep", "woke"}));
  answer(200);
  make();
  const auto status = sender_->status();
  EXPECT_EQ(status.pending, 0);
  EXPECT_EQ(status.account, "alice");

  // An unreadable file is ignored.
  platform::fs::writeFileAtomically(file(), platform::toBytes("{\"credentials\":1}"),
                                    {.mode = 0600});
  make();
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::token);
}

TEST_F(HeartbeatSenderTest, ToldTakesTheFirstFiftyEvents) {
  start();
  std::vector<MacHealth::Heartbeat::Event> events;
  for (int i = 0; i < 70; ++i) events.push_back({"told", platform::Date(1000 + i), std::nullopt});
  sender_->told(events);
  queue_.runUntilIdle();
  EXPECT_EQ(sender_->status().pending, 50);
}

class HeartbeatWatchesTest : public HeartbeatSenderTest {
 protected:
  HeartbeatWatchesTest() {
    start();
    sender_->take(credentials(), false);
    answer(200);
  }

  std::vector<std::string> stopKinds(long reason) {
    int completed = 0;
    sender_->filterStopping(reason, [&completed] { ++completed; });
    queue_.runUntilIdle();
    auto kinds = pendingKinds();
    answer(200);
    EXPECT_EQ(completed, 1);
    return kinds;
  }
};

TEST_F(HeartbeatWatchesTest, NamesAFilterStopByWhatWasAnnounced) {
  sender_->removal(true);
  queue_.runUntilIdle();
  EXPECT_EQ(stopKinds(5), std::vector<std::string>{"removing"});
  queue_.advance(60);
  // No still-off check after an expected stop.
  EXPECT_EQ(http_.pending().size(), 0u);
  sender_->removal(false);

  notifier_.post(HeartbeatSender::shutdownInitiated);
  queue_.runUntilIdle();
  EXPECT_EQ(pendingKinds(), std::vector<std::string>{"will_power_off"});
  answer(200);
  queue_.advance(2);
  notifier_.post(HeartbeatSender::likelyShutdown);
  queue_.runUntilIdle();
  EXPECT_TRUE(http_.pending().empty());  // within 5 s: one announcement
  EXPECT_EQ(stopKinds(6), std::vector<std::string>{"will_power_off"});

  notifier_.post(HeartbeatSender::logoutCancelled);
  queue_.runUntilIdle();
  answer(200);
  EXPECT_TRUE(logged("heartbeat: the restart was cancelled"));
  owner_.running = true;
  EXPECT_EQ(stopKinds(7), std::vector<std::string>{"filter_stopping"});
}

// The guardian's "updating" marker names a stop for five minutes either side of its date, when
// it is a regular file of root's.
TEST_F(HeartbeatWatchesTest, AStopWhileTheGuardianUpdatesIsNamedUpdating) {
  const platform::Paths paths(root_.path(), {::getuid(), "/home/test"});
  std::filesystem::create_directories(paths.guardianFolder());
  const auto stopAfterTouchAt = [&](double offset) {
    MacHealth::UpdatingMarker::touch(paths, platform::ManualClock(clock_.now().adding(offset)));
    return stopKinds(4);
  };
  const std::vector<std::string> updating{"updating"}, stopping{"filter_stopping"};
  EXPECT_EQ(stopAfterTouchAt(0), updating);
  EXPECT_EQ(stopAfterTouchAt(-299), updating);
  EXPECT_EQ(stopAfterTouchAt(299), updating);
  EXPECT_EQ(stopAfterTouchAt(-301), stopping);
  EXPECT_EQ(stopAfterTouchAt(301), stopping) << "a clock set back does not keep it fresh";

  MacHealth::UpdatingMarker::touch(paths, clock_);
  ASSERT_EQ(::lchown(MacHealth::UpdatingMarker::file(paths).c_str(), 1, 1), 0);
  EXPECT_EQ(stopKinds(4), stopping) << "not root's";
}

TEST_F(HeartbeatWatchesTest, AFilterStillOffAfterThirtySecondsIsReported) {
  const auto stop = stopKinds(3);
  EXPECT_EQ(stop, std::vector<std::string>{"filter_stopping"});
  queue_.advance(30);
  queue_.advance(10);
  EXPECT_EQ(pendingKinds(), std::vector<std::string>{"filter_off"});
  const auto body = platform::json::parse(http_.pending().back().request.body);
  EXPECT_EQ(body.at("events")[0].at("detail"), "reason_3");
}

TEST_F(HeartbeatWatchesTest, ADeletedApplicationIsReportedAfterAMinuteOnceAndItsReturnToo) {
  make(true);
  start();
  std::filesystem::remove_all(application());
  runPosted();
  EXPECT_EQ(drive(60), std::vector<std::string>{});
  EXPECT_EQ(drive(600), std::vector<std::string>{"app_deleted"});
  EXPECT_TRUE(logged("heartbeat: Marvane.app has been gone a minute: app_deleted"));

  std::filesystem::create_directories(application());
  runPosted();
  EXPECT_EQ(drive(20), std::vector<std::string>{"app_restored"});
  EXPECT_TRUE(logged("heartbeat: Marvane.app is back"));
}

TEST_F(HeartbeatWatchesTest, AnApplicationOfAnotherIdentityCountsAsDeletedButNotAfterARemoval) {
  const auto info = application() / "Contents/Info.plist";
  std::filesystem::create_directories(info.parent_path());
  platform::plist::Value plist(
      platform::plist::Dictionary{{"CFBundleIdentifier", "com.other.app"}});
  platform::fs::writeFileAtomically(info,
                                    platform::plist::write(plist, platform::plist::Format::xml));
  sender_->removal(true);
  record("woke", 1000);
  EXPECT_EQ(drive(600), std::vector<std::string>{"woke"});
  EXPECT_TRUE(logged("heartbeat: Marvane.app is gone after a removal: nothing to report"));
}

}  // namespace
}  // namespace netext::service
