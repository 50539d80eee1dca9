// The heartbeat sender over a real HTTPS exchange: a loopback backend with a test authority
// answers each post as the test scripts it, and reads back what the sender put on the wire.
// The schedule runs on a manual clock; only the exchange is real.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "netext/service/heartbeat_sender.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::service {
namespace {

using Change = MacHealth::HeartbeatCredentials::Change;
using MacHealth::HeartbeatCredentials;
using MacHealth::HeartbeatStatus;
using platform::http::testing::TlsTestServer;
using platform::net::NetworkPath;

constexpr const char* kHeartbeatSenderTlsToken = "hbt_first0123456789";
constexpr const char* kSecondToken = "hbt_second0123456789";
constexpr const char* kThirdToken = "hbt_third0123456789";
// A scripted answer that closes the connection without a response: a transport failure.
constexpr int kNoAnswer = 0;

// Just the token differs between two calls. The device and the account stay fixed, so a later
// take() in these tests is a change of token alone.
HeartbeatCredentials heartbeatSenderTlsCredentials(const std::string& token) {
  return {platform::crypto::SecretBytes::fromText(token), "device-1", "alice"};
}

// Answers with fixed facts and a running filter, so what a post carries depends on the test alone.
// The hash set here is the one the first test expects back as policyHash.
struct HeartbeatSenderTlsFakeOwner final : HeartbeatFactsSource {
  HeartbeatFacts heartbeatFacts() override { return facts; }
  bool filterRunning() override { return true; }
  HeartbeatFacts facts{{}, 7, "0011223344556677", 42, std::nullopt, "boot-1", true};
};

// One request as the backend received it.
struct Received {
  std::string head;
  platform::json::Json body;

  // A header's value; the name is matched without regard to case. Empty when absent.
  std::string header(const std::string& name) const {
    // The search runs on a lowercased copy. It is as long as head, so a position found in it also
    // cuts the value out of head with its own case kept, which the exact token comparisons need.
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The leading line break ties the match to the start of a header line: "device" cannot match
    // inside X-Marvane-Device. The request line has no break before it and is out of reach.
    std::string wanted = "\r\n" + name + ": ";
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = lower.find(wanted);
    if (at == std::string::npos) return {};
    const auto start = at + wanted.size();
    // With no line break after the value, find() gives npos, the length stays larger than what is
    // left, and substr() takes the rest of head.
    return head.substr(start, head.find("\r\n", start) - start);
  }

  std::vector<std::string> kinds() const {
    std::vector<std::string> found;
    for (const auto& event : body.at("events"))
      found.push_back(event.at("kind").get<std::string>());
    return found;
  }
};

class HeartbeatSenderTlsTest : public ::testing::Test {
 protected:
  // Leaves the sender started, with a satisfied network path and no token, so a test decides when
  // the first post goes by calling take().
  HeartbeatSenderTlsTest()
      : server_([this](const std::string& head, const std::string& body) {
          return serve(head, body);
        }) {
    std::filesystem::create_directories(root_.path() / "Applications/Marvane.app");
    auto options = HeartbeatSender::clientOptions();
    // The backend's certificate comes from the test authority, so the client has to be given that
    // authority's file for the handshake to succeed.
    options.caFile = server_.caFile();
    client_ = std::make_unique<platform::http::CurlHttpClient>(options);
    HeartbeatSender::Settings settings{platform::Paths(root_.path(), {::getuid(), "/home/test"})};
    settings.backend.baseURL = server_.url("/");
    settings.identity.shortVersion = "1.2";
    settings.identity.bundleVersion = "34";
    settings.watchApplications = false;
    sender_ = std::make_unique<HeartbeatSender>(queue_, *client_, monitor_, notifier_, owner_,
                                                clock_, logger_, settings);
    sender_->start();
    monitor_.report({{"eth0"}, NetworkPath::Status::satisfied});
    queue_.runUntilIdle();
  }

  // The order matters: release() frees a handler still waiting in serve(), which would otherwise
  // sit out its time limit, and the sender goes before the client it was built on is stopped.
  ~HeartbeatSenderTlsTest() override {
    release();
    sender_.reset();
    client_->stop();
  }

  TlsTestServer::Reply serve(const std::string& head, const std::string& body) {
    // A unique_lock, because the wait below gives the mutex up while it sleeps, so received() and
    // script() stay usable from the test. The request is stored before the wait, which lets
    // awaitRequests() see it while its answer is held.
    std::unique_lock lock(mutex_);
    received_.push_back({head, platform::json::parse(std::string_view(body))});
    // A held request waits for the test (bounded, so a failing test still ends).
    gate_.wait_for(lock, std::chrono::seconds(20), [this] { return !holding_; });
    // The answer is picked after the hold ends, so a script() call made while a request is held
    // still decides that request's answer.
    int status = 200;
    if (!answers_.empty()) {
      status = answers_.front();
      answers_.pop_front();
    }
    if (status == kNoAnswer) return TlsTestServer::Reply{"", false};
    return TlsTestServer::reply(status, {"Content-Type: application/json"}, "{}");
  }

  // The statuses of the next answers, in order; 200 after them.
  void script(std::initializer_list<int> statuses) {
    std::lock_guard lock(mutex_);
    // assign() replaces the list: answers left over from an earlier script are gone.
    answers_.assign(statuses);
  }
  void hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void release() {
    {
      // Changing the flag under the mutex closes the gap between the waiter's check and its sleep,
      // where the notification would be lost.
      std::lock_guard lock(mutex_);
      holding_ = false;
    }
    gate_.notify_all();
  }

  // A copy made under the lock, as the server may add a request meanwhile. Take elements out of it
  // by value: a reference from received().back() dangles once the statement ends.
  std::vector<Received> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  std::size_t requests() { return received().size(); }

  // Waits until the backend has received `count` requests.
  void awaitRequests(std::size_t count) {
    // Waits in real time, since the manual clock stands still during the exchange; 20000 rounds of
    // 1 ms give up after 20 s or somewhat more. The comparison afterwards is exact, so a surplus
    // request fails too.
    for (int i = 0; i < 20000 && requests() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(requests(), count);
  }

  // Waits for the answer of the post under way to reach the sender's queue, and runs it.
  void awaitAnswer() {
    // Watches the queue's length, so a task left there from before would end the wait early. The
    // sender's handling of the answer then runs on the test's thread, inside runUntilIdle().
    for (int i = 0; i < 20000 && queue_.pendingTasks() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(queue_.pendingTasks(), 0u) << "no answer reached the sender";
    queue_.runUntilIdle();
  }

  void record(const std::string& kind, double at) {
    sender_->record(kind, platform::Date(at), std::nullopt);
    queue_.runUntilIdle();
  }

  bool logged(const std::string& text) const {
    for (const auto& line : sink_->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  void expectNoTokenLogged() const {
    for (const auto& line : sink_->texts()) {
      for (const char* token : {kHeartbeatSenderTlsToken, kSecondToken, kThirdToken}) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        // Nor the part after the prefix, in case a log shortens the token.
        EXPECT_EQ(line.find(std::string(token).substr(4)), std::string::npos) << line;
      }
    }
  }

  // These come before server_ because its handler uses them: they are built before it can be
  // called and destroyed after it is gone.
  std::mutex mutex_;
  std::condition_variable gate_;
  bool holding_ = false;
  std::deque<int> answers_;
  std::vector<Received> received_;

  platform::fs::testing::TemporaryFolder root_;
  platform::ManualClock clock_;
  platform::ManualExecutor queue_{clock_};
  TlsTestServer server_;
  platform::net::FakePathMonitor monitor_;
  platform::notify::FakeNotifier notifier_;
  HeartbeatSenderTlsFakeOwner owner_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "filter"};
  // Declared ahead of sender_, which is built on *client_ and therefore has to be destroyed first.
  std::unique_ptr<platform::http::CurlHttpClient> client_;
  std::unique_ptr<HeartbeatSender> sender_;
};

TEST_F(HeartbeatSenderTlsTest, ATakenTokenPostsAtOnceAndADeliveredAnswerEmptiesTheQueue) {
  record("woke", 1'700'000'000);
  EXPECT_EQ(requests(), 0u);  // nothing without a token

  ASSERT_EQ(sender_->take(heartbeatSenderTlsCredentials(kHeartbeatSenderTlsToken), false),
            Change::take);
  awaitRequests(1);
  const auto post = received().front();
  EXPECT_TRUE(post.head.starts_with("POST /api/device/heartbeat HTTP/")) << post.head;
  EXPECT_EQ(post.header("authorization"), std::string("Heartbeat ") + kHeartbeatSenderTlsToken);
  EXPECT_EQ(post.header("X-Marvane-Device"), "device-1");
  EXPECT_EQ(post.header("content-type"), "application/json");
  EXPECT_EQ(post.kinds(), std::vector<std::string>{"woke"});
  EXPECT_EQ(post.body.at("device"), "device-1");
  EXPECT_EQ(post.body.at("sender"), "net");
  EXPECT_EQ(post.body.at("policyHash"), "0011223344556677");
  // The event counts as pending while its post is under way: the answer takes it off, not the
  // sending.
  EXPECT_EQ(sender_->status().pending, 1);

  awaitAnswer();
  const auto status = sender_->status();
  EXPECT_EQ(status.need, HeartbeatStatus::Need::fine);
  EXPECT_EQ(status.lastStatus, 200);
  EXPECT_EQ(status.lastSentAt, clock_.now());
  EXPECT_EQ(status.pending, 0);
  // Delivered: the next post waits for the normal pace.
  queue_.advance(299);
  EXPECT_EQ(requests(), 1u);
  // The pace is 300 s: nothing at 299, a post at 300. It goes out although no event is pending.
  queue_.advance(1);
  awaitRequests(2);
  awaitAnswer();
  expectNoTokenLogged();
}

TEST_F(HeartbeatSenderTlsTest, RetryableFailuresAreRetriedOnScheduleWithTheSameBatch) {
  struct Step {
    int status;
    long delay;  // the back-off announced and kept
  };
  // The back-off doubles from 10 s, and a 404 or a missing answer counts as the same kind of
  // failure as a 503. The order must match the script() call below.
  const Step steps[] = {{503, 10}, {kNoAnswer, 20}, {429, 40}, {404, 80}};
  script({503, kNoAnswer, 429, 404});
  record("woke", 1'700'000'000);
  record("will_sleep", 1'700'000'001);
  sender_->take(heartbeatSenderTlsCredentials(kHeartbeatSenderTlsToken), false);

  std::size_t seen = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.status);
    awaitRequests(++seen);
    EXPECT_EQ(received().back().kinds(), (std::vector<std::string>{"woke", "will_sleep"}));
    awaitAnswer();
    EXPECT_TRUE(logged("heartbeat: not sent (" + std::to_string(step.status) + "); again in " +
                       std::to_string(step.delay) + " s"));
    // A lost connection shows as status 0, the value of kNoAnswer, both here and in the log line.
    EXPECT_EQ(sender_->status().lastStatus, step.status);
    EXPECT_EQ(sender_->status().pending, 2);
    // For the 429 step this is 39 s without a post, and the fortieth second brings it. The clock
    // does not move during the exchange, so the delay counts from the answer.
    queue_.advance(static_cast<double>(step.delay) - 1);
    EXPECT_EQ(requests(), seen);
    queue_.advance(1);
  }
  // The fifth post finds the script used up and gets 200, which at last empties the queue.
  awaitRequests(++seen);
  EXPECT_EQ(received().back().kinds(), (std::vector<std::string>{"woke", "will_sleep"}));
  awaitAnswer();
  EXPECT_EQ(sender_->status().pending, 0);
  EXPECT_EQ(sender_->status().lastStatus, 200);
  expectNoTokenLogged();
}

TEST_F(HeartbeatSenderTlsTest, AMalformedAnswerDropsExactlyTheBatchSent) {
  // No token is held yet, so all 60 events are queued before the first post. That post takes a
  // batch of 50; the 400 drops those and leaves 10.
  for (int i = 0; i < 60; ++i) record("event", 1'700'000'000 + i);
  script({400});
  sender_->take(heartbeatSenderTlsCredentials(kHeartbeatSenderTlsToken), false);
  awaitRequests(1);
  EXPECT_EQ(received().back().kinds().size(), 50u);
  awaitAnswer();
  EXPECT_TRUE(logged("heartbeat: refused as malformed (400); 50 events dropped"));
  EXPECT_EQ(sender_->status().pending, 10);
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);

  // Not a failure: the rest goes at the normal pace, not on a back-off.
  queue_.advance(299);
  EXPECT_EQ(requests(), 1u);
  queue_.advance(1);
  awaitRequests(2);
  const auto rest = received().back().kinds();
  EXPECT_EQ(rest.size(), 10u);
  awaitAnswer();
  EXPECT_EQ(sender_->status().pending, 0);
}

TEST_F(HeartbeatSenderTlsTest, ARefusedTokenWaitsForANewOneWhichTheNextPostCarries) {
  script({401});
  sender_->take(heartbeatSenderTlsCredentials(kHeartbeatSenderTlsToken), false);
  awaitRequests(1);
  awaitAnswer();
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::newToken);
  EXPECT_TRUE(logged("heartbeat: the server refused the token (401); waiting for a new one"));
  record("woke", 1'700'000'000);
  // Three normal paces of 300 s pass in silence: a refused token stops the schedule even with an
  // event waiting.
  queue_.advance(900);
  EXPECT_EQ(requests(), 1u);

  // No advance() is needed before the next post: a replacement token posts at once, as the first
  // one did.
  ASSERT_EQ(sender_->take(heartbeatSenderTlsCredentials(kSecondToken), false), Change::take);
  awaitRequests(2);
  EXPECT_EQ(received().back().header("authorization"), std::string("Heartbeat ") + kSecondToken);
  EXPECT_EQ(received().back().kinds(), std::vector<std::string>{"woke"});
  awaitAnswer();
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);
  EXPECT_EQ(sender_->status().pending, 0);

  // The backend refuses a token that was replaced while its post was under way: the refusal
  // is the old token's, and the replacement goes out soon.
  hold();
  script({403});
  record("will_sleep", 1'700'000'100);
  // A recorded event brings the next post forward: it goes within 10 s and not after the usual
  // 300.
  queue_.advance(10);
  awaitRequests(3);
  EXPECT_EQ(received().back().header("authorization"), std::string("Heartbeat ") + kSecondToken);
  // The post with the second token has no answer yet, so the 403 released next must not be charged
  // to this third token, and need stays fine.
  ASSERT_EQ(sender_->take(heartbeatSenderTlsCredentials(kThirdToken), false), Change::take);
  release();
  awaitAnswer();
  EXPECT_EQ(sender_->status().need, HeartbeatStatus::Need::fine);
  queue_.advance(10);
  awaitRequests(4);
  EXPECT_EQ(received().back().header("authorization"), std::string("Heartbeat ") + kThirdToken);
  // The refused post delivered nothing, so its event goes again under the new token.
  EXPECT_EQ(received().back().kinds(), std::vector<std::string>{"will_sleep"});
  awaitAnswer();
  EXPECT_EQ(sender_->status().pending, 0);
  EXPECT_TRUE(logged("heartbeat: token taken"));
  expectNoTokenLogged();
}

}  // namespace
}  // namespace netext::service
