// The time keeper over a real HTTPS exchange: a loopback backend with a test authority signs
// time readings with a test key the keeper pins, and the owner side runs the real rules for
// adopting a reading and checking for a clock jump. The clocks are manual; only the exchange is
// real.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lib/policy/continuous_clock_source.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "lib/policy/time_token.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/authority_state_rules.hpp"
#include "netext/service/clock_jump.hpp"
#include "netext/service/testing/fake_clock_set_notices.hpp"
#include "netext/service/testing/fake_power_notices.hpp"
#include "netext/service/time_keeper.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::service {
namespace {

using MacPolicy::TimeProblem;
using platform::http::testing::TlsTestServer;
using platform::net::NetworkPath;

constexpr platform::Date kStartWall(1'700'000'000.0);
constexpr double kStartContinuous = 1000.0;

struct Recorded {
  std::string kind;
  platform::Date at;
  std::optional<std::string> detail;
};

struct RecordedEvents final : HeartbeatEvents {
  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override {
    std::lock_guard lock(mutex);
    events.push_back({std::move(kind), at, std::move(detail)});
  }
  std::vector<Recorded> all() {
    std::lock_guard lock(mutex);
    return events;
  }
  std::mutex mutex;
  std::vector<Recorded> events;
};

// The owner of the enforced state as far as the keeper reaches it: its state behind one lock,
// changed by the same rules the extension's owner runs.
class StateOwner final : public TrustedTimeSink {
 public:
  StateOwner(std::shared_ptr<platform::ManualClock> clock, platform::Logger log,
             HeartbeatEvents& events)
      : clock_(clock),
        state_(std::make_shared<MacPolicy::PlatformClockSource>(clock)),
        log_(std::move(log)),
        events_(events) {}

  void adoptServerTime(platform::Date serverTime, std::optional<std::string> kid,
                       double roundTrip) override {
    std::lock_guard lock(mutex_);
    ++readings_;
    StateRules::adoptServerTime(state_, serverTime, kid, roundTrip, log_);
    netext::service::checkClockJump(state_.clock, state_.wallClockOff, "reading", clock_->now(),
                                    log_, events_);
  }
  void setTimeProblem(TimeProblem problem) override {
    std::lock_guard lock(mutex_);
    state_.timeProblem = problem;
  }
  void checkClockJump(std::string_view occasion) override {
    std::lock_guard lock(mutex_);
    netext::service::checkClockJump(state_.clock, state_.wallClockOff, occasion, clock_->now(),
                                    log_, events_);
  }

  int readings() {
    std::lock_guard lock(mutex_);
    return readings_;
  }
  std::optional<TimeProblem> problem() {
    std::lock_guard lock(mutex_);
    return state_.timeProblem;
  }
  // Trusted now, when the clock is anchored.
  std::optional<platform::Date> trustedNow() {
    std::lock_guard lock(mutex_);
    const auto now = state_.clock.now();
    if (!now.isTrusted()) return std::nullopt;
    return now.date();
  }

 private:
  std::shared_ptr<platform::ManualClock> clock_;
  std::mutex mutex_;
  AuthorityState state_;
  const platform::Logger log_;
  HeartbeatEvents& events_;
  int readings_ = 0;
};

// How the backend answers the next requests.
enum class Mode { signedReading, otherNonce, slow, otherKey, signingOff, redirect };

class TimeKeeperTlsTest : public ::testing::Test {
 protected:
  TimeKeeperTlsTest()
      : server_([this](const std::string& head, const std::string&) { return serve(head); }) {
    auto options = TimeKeeper::clientOptions();
    options.caFile = server_.caFile();
    client_ = std::make_unique<platform::http::CurlHttpClient>(options);
    backend_.baseURL = server_.url("/");
    keeper_ = std::make_unique<TimeKeeper>(
        queue_, *client_, monitor_, power_, clockSet_, owner_, events_, nullptr,
        MacPolicy::TimeVerifier({signer_.publicKey()}), *clock_, logger_, backend_);
  }

  ~TimeKeeperTlsTest() override {
    keeper_.reset();
    client_->stop();
  }

  void start() {
    keeper_->start();
    monitor_.report({{"eth0"}, NetworkPath::Status::satisfied});
    queue_.runUntilIdle();
  }

  // The true time the backend tells: it moves with the continuous clock, never with the
  // machine's wall clock.
  platform::Date serverTime() const {
    return kStartWall.adding(clock_->continuousSeconds() - kStartContinuous);
  }

  static std::string nonceIn(const std::string& head) {
    const auto at = head.find("nonce=");
    if (at == std::string::npos) return {};
    const auto end = head.find(' ', at);
    return head.substr(at + 6, end - at - 6);
  }

  TlsTestServer::Reply serve(const std::string& head) {
    Mode mode;
    {
      std::lock_guard lock(mutex_);
      mode = mode_;
    }
    std::string nonce = nonceIn(head);
    switch (mode) {
      case Mode::signingOff:
        return TlsTestServer::reply(503, {}, "{\"error\":\"signing_off\"}");
      case Mode::redirect:
        return TlsTestServer::reply(302, {"Location: " + server_.url("/api/time?nonce=" + nonce)},
                                    "");
      case Mode::otherNonce:
        nonce = std::string(32, 'A');
        break;
      case Mode::slow:
        // The answer takes longer than a reading may.
        clock_->advance(21);
        break;
      case Mode::signedReading:
      case Mode::otherKey:
        break;
    }
    const MacPolicy::TimeToken token(serverTime(), nonce);
    const auto payload = platform::json::dump(platform::json::toJson(token));
    const auto& signer = mode == Mode::otherKey ? otherSigner_ : signer_;
    const auto body = platform::json::dump(platform::json::toJson(signer.envelope(payload)));
    return TlsTestServer::reply(200, {"Content-Type: application/json"}, body);
  }

  void setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }

  // Waits for the answer of the request under way to reach the keeper's queue, and runs it.
  void awaitAnswer() {
    for (int i = 0; i < 20000 && queue_.pendingTasks() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(queue_.pendingTasks(), 0u) << "no answer reached the keeper";
    queue_.runUntilIdle();
  }

  std::size_t requests() const { return server_.heads().size(); }

  // Waits until the backend has received `count` requests.
  void awaitRequests(std::size_t count) const {
    for (int i = 0; i < 20000 && requests() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(requests(), count);
  }

  bool logged(const std::string& text) const {
    for (const auto& line : sink_->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Recorded> jumps() {
    std::vector<Recorded> found;
    for (auto& event : events_.all()) {
      if (event.kind == "clock_jump") found.push_back(std::move(event));
    }
    return found;
  }

  std::mutex mutex_;
  Mode mode_ = Mode::signedReading;
  MacPolicy::testing::TestSigner signer_;
  MacPolicy::testing::TestSigner otherSigner_;
  std::shared_ptr<platform::ManualClock> clock_ =
      std::make_shared<platform::ManualClock>(kStartWall, kStartContinuous);
  TlsTestServer server_;
  platform::ManualExecutor queue_{*clock_};
  platform::net::FakePathMonitor monitor_;
  FakePowerNotices power_;
  FakeClockSetNotices clockSet_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "filter"};
  RecordedEvents events_;
  StateOwner owner_{clock_, logger_.withCategory("authority"), events_};
  platform::settings::BackendSettings backend_;
  std::unique_ptr<platform::http::CurlHttpClient> client_;
  std::unique_ptr<TimeKeeper> keeper_;
};

TEST_F(TimeKeeperTlsTest, ASignedReadingAnchorsTrustedTimeAndTheNextAskIsSixHoursLater) {
  start();
  awaitRequests(1);
  const auto head = server_.heads().front();
  EXPECT_TRUE(head.starts_with("GET /api/time?nonce=")) << head;
  EXPECT_EQ(nonceIn(head).size(), 32u);
  awaitAnswer();

  EXPECT_EQ(owner_.readings(), 1);
  EXPECT_EQ(owner_.trustedNow(), serverTime());
  EXPECT_EQ(owner_.problem(), std::nullopt);
  EXPECT_TRUE(logged("time: reading taken"));
  EXPECT_TRUE(jumps().empty());

  queue_.advance(21599);
  EXPECT_EQ(requests(), 1u);
  queue_.advance(1);
  awaitRequests(2);
  EXPECT_NE(nonceIn(server_.heads()[0]), nonceIn(server_.heads()[1]));
  awaitAnswer();
  EXPECT_EQ(owner_.readings(), 2);
}

TEST_F(TimeKeeperTlsTest, RefusedReadingsAreRecordedAndAskedAgainOnTheBackOff) {
  struct Case {
    const char* name;
    Mode mode;
    const char* logText;
  };
  const Case cases[] = {
      {"another nonce", Mode::otherNonce, "time: reading refused: wrongNonce (kid "},
      {"too slow", Mode::slow, "time: reading refused: tooSlow (kid "},
      {"a key that is not pinned", Mode::otherKey, "time: reading refused: unknownKey (kid "},
  };
  start();
  awaitAnswer();  // trusted first, so a refusal cannot be mistaken for a missing anchor
  ASSERT_EQ(owner_.readings(), 1);
  const auto anchored = owner_.trustedNow();

  double backOff = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setMode(c.mode);
    const auto before = requests();
    queue_.advance(c.mode == cases[0].mode ? 21600 : backOff);
    awaitRequests(before + 1);
    awaitAnswer();
    EXPECT_TRUE(logged(c.logText));
    EXPECT_EQ(owner_.problem(), TimeProblem::refused);
    EXPECT_EQ(owner_.readings(), 1);
    if (c.mode != cases[0].mode) backOff *= 2;
  }
  // The too-slow answer's round trip is in the log in whole milliseconds.
  EXPECT_TRUE(logged("tooSlow (kid " + signer_.kid() + ", 21000 ms)"));
  EXPECT_TRUE(logged("unknownKey (kid " + otherSigner_.kid() + ","));

  // A good reading afterwards clears the problem; trusted time ran on meanwhile.
  setMode(Mode::signedReading);
  queue_.advance(backOff);
  awaitAnswer();
  EXPECT_EQ(owner_.readings(), 2);
  EXPECT_EQ(owner_.problem(), std::nullopt);
  ASSERT_TRUE(anchored);
  EXPECT_EQ(owner_.trustedNow(), serverTime());
}

TEST_F(TimeKeeperTlsTest, AnswersThatAreNoReadingGiveTheirProblem) {
  struct Case {
    const char* name;
    Mode mode;
    double wait;
    TimeProblem problem;
    const char* logText;
  };
  const Case cases[] = {
      {"signing off", Mode::signingOff, 21600, TimeProblem::signingOff,
       "time: no reading (signing_off, status 503); next try in 10 s"},
      // The client follows no redirect: the exchange fails, and nothing else is asked.
      {"a redirect", Mode::redirect, 10, TimeProblem::unreachable,
       "time: no reading (unreachable, status 0); next try in 20 s"},
  };
  start();
  awaitAnswer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setMode(c.mode);
    const auto before = requests();
    queue_.advance(c.wait);
    awaitAnswer();
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(owner_.problem(), c.problem);
    EXPECT_TRUE(logged(c.logText));
  }
}

TEST_F(TimeKeeperTlsTest, ABackendWithACertificateNotTrustedGivesNoReading) {
  auto options = TimeKeeper::clientOptions();  // the system's trust anchors only
  platform::http::CurlHttpClient untrusting(options);
  TimeKeeper keeper(queue_, untrusting, monitor_, power_, clockSet_, owner_, events_, nullptr,
                    MacPolicy::TimeVerifier({signer_.publicKey()}), *clock_, logger_, backend_);
  keeper.start();
  monitor_.report({{"eth0"}, NetworkPath::Status::satisfied});
  queue_.runUntilIdle();
  awaitAnswer();
  EXPECT_EQ(owner_.problem(), TimeProblem::unreachable);
  EXPECT_EQ(owner_.readings(), 0);
  EXPECT_EQ(requests(), 0u);
  keeper.stop();
  untrusting.stop();
}

TEST_F(TimeKeeperTlsTest, AClockSetThreeHundredSecondsAheadIsReportedOnce) {
  start();
  awaitAnswer();
  ASSERT_TRUE(owner_.trustedNow());

  // Past the least gap between asks, so every notice below asks again.
  queue_.advance(10);
  clock_->jumpWall(300);
  clockSet_.clockSet();
  queue_.runUntilIdle();
  auto found = jumps();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].detail, "300s");
  EXPECT_EQ(found[0].at, clock_->now());
  EXPECT_TRUE(logged("tamper: clock_jump (wall clock 300 s from trusted time, seen at clock_set)"));

  // The notice asked again at once; the fresh reading still finds the clock apart, reported.
  awaitRequests(2);
  awaitAnswer();
  EXPECT_EQ(owner_.readings(), 2);

  // A second notice while the clock stays where it was set reports nothing new.
  queue_.advance(10);
  clockSet_.clockSet();
  queue_.runUntilIdle();
  awaitRequests(3);
  awaitAnswer();
  EXPECT_EQ(jumps().size(), 1u);
  int faults = 0;
  for (const auto& entry : sink_->entries()) {
    if (entry.level == platform::LogLevel::fault) ++faults;
  }
  EXPECT_EQ(faults, 1);
  EXPECT_EQ(owner_.trustedNow(), serverTime());
}

}  // namespace
}  // namespace netext::service
