/*
 * Runs TimeKeeper against a manual clock and queue with fake network, power and clock-set sources,
 * and checks when it asks the backend for the time and what it does with the answer. Constructing
 * the fixture starts the keeper and reports an online path, so a test begins with one request
 * already waiting. A test then answers it with a signed reading or a failure, advances the queue,
 * and looks at the number of requests sent and at what the fake owner recorded. Posted work runs
 * only when the queue is run, so the steps happen in a fixed order.
 */
#include "netext/service/time_keeper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/policy/tests/test_signer.hpp"
#include "lib/policy/time_token.hpp"
#include "netext/service/testing/fake_clock_set_notices.hpp"
#include "netext/service/testing/fake_power_notices.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::service {
namespace {

using MacPolicy::TimeProblem;
using platform::http::Response;
using platform::net::NetworkPath;

constexpr double kServerSeconds = 1'800'000'000.0;

// Records what the keeper reports. Adopting a time clears the problem, so a value left in
// `problem` was set after the last good reading.
struct FakeTimeOwner final : TrustedTimeSink {
  struct Adopted {
    platform::Date serverTime;
    std::optional<std::string> kid;
  };
  void adoptServerTime(platform::Date serverTime, std::optional<std::string> kid, double) override {
    adopted.push_back({serverTime, std::move(kid)});
    problem.reset();
  }
  void setTimeProblem(TimeProblem value) override { problem = value; }
  void checkClockJump(std::string_view occasion) override { checks.emplace_back(occasion); }

  std::vector<Adopted> adopted;
  std::optional<TimeProblem> problem;
  std::vector<std::string> checks;
};

struct FakeTimeEvents final : HeartbeatEvents {
  void record(std::string kind, platform::Date, std::optional<std::string>) override {
    kinds.push_back(std::move(kind));
  }
  std::vector<std::string> kinds;
};

class TimeKeeperTest : public ::testing::Test {
 protected:
  TimeKeeperTest() {
    backend_.baseURL = "https://backend.test/";
    keeper_ = std::make_unique<TimeKeeper>(
        queue_, http_, monitor_, power_, clockSet_, owner_, events_,
        [this](std::function<void()> done) { sleepDone_ = std::move(done); },
        MacPolicy::TimeVerifier({signer_.publicKey()}), clock_, logger_, backend_);
    keeper_->start();
    monitor_.report(online());
    // Runs the work posted by the start and the path report; this is what sends the first request.
    queue_.runUntilIdle();
  }
  // Ends the keeper while the queue, client and notice sources it was built with still exist.
  ~TimeKeeperTest() override { keeper_.reset(); }

  static NetworkPath online(std::vector<std::string> interfaces = {"eth0"}) {
    return {std::move(interfaces), NetworkPath::Status::satisfied};
  }

  std::size_t sentCount() const { return http_.sent().size(); }

  // The nonce of the request waiting for an answer.
  std::string pendingNonce() const {
    const auto pending = http_.pending();
    EXPECT_EQ(pending.size(), 1u);
    const auto& url = pending.back().request.url;
    // Skips the six characters of "nonce=" and takes the rest, which works as long as the nonce is
    // the last part of the URL.
    return url.substr(url.find("nonce=") + 6);
  }

  void answer(platform::http::Result result) {
    const auto pending = http_.pending();
    ASSERT_FALSE(pending.empty());
    // Answers the newest pending request, then runs the queue so the keeper has handled the result
    // before the test goes on.
    http_.respond(pending.back().id, std::move(result));
    queue_.runUntilIdle();
  }

  // A signed reading for a nonce.
  Response signedReading(const std::string& nonce) const {
    const MacPolicy::TimeToken token(platform::Date(kServerSeconds), nonce);
    const auto payload = platform::json::dump(platform::json::toJson(token));
    const auto envelope = signer_.envelope(payload);
    const auto body = platform::json::dump(platform::json::toJson(envelope));
    return Response{200, {}, platform::toBytes(body), "https://backend.test/api/time"};
  }

  static Response status(int code, std::string body = "") {
    return Response{code, {}, platform::toBytes(body), "https://backend.test/api/time"};
  }

  std::vector<std::string> logTexts() const { return sink_->texts(); }
  bool logged(const std::string& text) const {
    for (const auto& line : logTexts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  platform::ManualClock clock_;
  // The queue is built on `clock_`, which therefore has to be declared first.
  platform::ManualExecutor queue_{clock_};
  platform::http::FakeHttpClient http_;
  platform::net::FakePathMonitor monitor_;
  FakePowerNotices power_;
  FakeClockSetNotices clockSet_;
  FakeTimeOwner owner_;
  FakeTimeEvents events_;
  std::function<void()> sleepDone_;
  MacPolicy::testing::TestSigner signer_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "filter"};
  platform::settings::BackendSettings backend_;
  std::unique_ptr<TimeKeeper> keeper_;
};

TEST_F(TimeKeeperTest, AsksAtOnceAndAgainSixHoursAfterAVerifiedReading) {
  ASSERT_EQ(sentCount(), 1u);
  const auto request = http_.pending().front().request;
  EXPECT_EQ(request.method, "GET");
  EXPECT_TRUE(request.url.starts_with("https://backend.test/api/time?nonce="));
  EXPECT_EQ(pendingNonce().size(), 32u);
  EXPECT_EQ(request.headers.at("accept"), "application/json");

  answer(signedReading(pendingNonce()));
  ASSERT_EQ(owner_.adopted.size(), 1u);
  EXPECT_EQ(owner_.adopted[0].serverTime, platform::Date(kServerSeconds));
  EXPECT_EQ(owner_.adopted[0].kid, signer_.kid());

  // Six hours are 21600 seconds: one second short sends nothing, and the last second sends the
  // second request.
  queue_.advance(21599);
  EXPECT_EQ(sentCount(), 1u);
  queue_.advance(1);
  EXPECT_EQ(sentCount(), 2u);
  // A fresh nonce for every request.
  EXPECT_NE(http_.sent()[0].url, http_.sent()[1].url);
}

TEST_F(TimeKeeperTest, RefusesAReadingForAnotherNonceOrTooSlow) {
  struct Case {
    const char* name;
    double delay;
    bool otherNonce;
    const char* refusal;
  };
  // The cases share one keeper. The retry at the end of the first case leaves the pending request
  // that the second case answers.
  for (const Case c :
       {Case{"wrong nonce", 0, true, "wrongNonce"}, Case{"too slow", 21, false, "tooSlow"}}) {
    SCOPED_TRACE(c.name);
    sink_->clear();
    const auto nonce = pendingNonce();
    queue_.advance(c.delay);
    // The replacement nonce also has 32 characters, so the reading differs in value and not in
    // length. In the slow case the nonce is right and only the 21 seconds of delay count against
    // it.
    answer(signedReading(c.otherNonce ? std::string(32, 'A') : nonce));
    EXPECT_TRUE(owner_.adopted.empty());
    EXPECT_EQ(owner_.problem, TimeProblem::refused);
    EXPECT_TRUE(
        logged(std::string("time: reading refused: ") + c.refusal + " (kid " + signer_.kid()));
    // Retried on the back-off.
    const auto before = sentCount();
    queue_.advance(MacPolicy::TimeAsking::retry(keeper_->asking().failures));
    EXPECT_EQ(sentCount(), before + 1);
  }
}

TEST_F(TimeKeeperTest, BacksOffAfterFailuresAndRecordsTheProblem) {
  // The wait doubles with each failure in a row. Each is tested on both sides, for example nothing
  // after 9 seconds and a request at 10.
  const std::vector<double> delays = {10, 20, 40, 80};
  for (const double delay : delays) {
    const auto before = sentCount();
    answer(status(503, "{\"error\":\"signing_off\"}"));
    EXPECT_EQ(owner_.problem, TimeProblem::signingOff);
    EXPECT_TRUE(logged("time: no reading (signing_off, status 503); next try in " +
                       std::to_string(static_cast<long>(delay)) + " s"));
    queue_.advance(delay - 1);
    EXPECT_EQ(sentCount(), before);
    queue_.advance(1);
    EXPECT_EQ(sentCount(), before + 1);
  }
  // The last retry above left a request open, and failing it without any HTTP status is recorded
  // as unreachable instead of signing off.
  answer(platform::http::Error{platform::http::ErrorKind::network, "down", std::nullopt});
  EXPECT_EQ(owner_.problem, TimeProblem::unreachable);
  // Doubling from 10 seconds would grow without end, so the wait must stay within 900 seconds even
  // after 40 failures.
  EXPECT_LE(MacPolicy::TimeAsking::retry(40), 900);
}

TEST_F(TimeKeeperTest, OfflineAsksNothingAndAFailedReadingCountsAsOffline) {
  monitor_.report({{}, NetworkPath::Status::unsatisfied});
  queue_.runUntilIdle();
  EXPECT_EQ(owner_.problem, TimeProblem::offline);
  // The answer to the request already under way fails: offline is recorded, not its problem.
  answer(status(500));
  EXPECT_EQ(owner_.problem, TimeProblem::offline);
  // An hour is longer than the largest back-off, so the unchanged count shows that no retry runs
  // while offline.
  queue_.advance(3600);
  EXPECT_EQ(sentCount(), 1u);

  // A set clock while offline checks for a jump but asks nothing.
  clockSet_.clockSet();
  queue_.runUntilIdle();
  EXPECT_EQ(owner_.checks, std::vector<std::string>{"clock_set"});
  EXPECT_EQ(sentCount(), 1u);

  // Coming back online asks at once; no time is advanced here.
  monitor_.report(online());
  queue_.runUntilIdle();
  EXPECT_EQ(sentCount(), 2u);
}

TEST_F(TimeKeeperTest, AWakeDuringARequestSendsNoSecondOne) {
  // The first request is still unanswered. The wake is recorded and logged, but a second request
  // beside it would leave two nonces open.
  power_.wake();
  queue_.runUntilIdle();
  EXPECT_EQ(sentCount(), 1u);
  EXPECT_EQ(events_.kinds, std::vector<std::string>{"woke"});
  EXPECT_TRUE(logged("time: woke, asking again"));
  answer(signedReading(pendingNonce()));
  // The next request comes six hours after the reading, which shows that the wake left no extra
  // one scheduled.
  queue_.advance(21599);
  EXPECT_EQ(sentCount(), 1u);
  queue_.advance(1);
  EXPECT_EQ(sentCount(), 2u);
}

TEST_F(TimeKeeperTest, NetworkChangesAskAgainOnlyWhenTheInterfacesChange) {
  answer(signedReading(pendingNonce()));
  // The first report was taken at start; the same path again asks nothing.
  queue_.advance(10);
  monitor_.report(online());
  queue_.runUntilIdle();
  EXPECT_EQ(sentCount(), 1u);
  // Only ten seconds have passed since the reading, so the six-hour timer cannot be the cause; the
  // added "tun0" is.
  monitor_.report(online({"eth0", "tun0"}));
  queue_.runUntilIdle();
  EXPECT_EQ(sentCount(), 2u);
}

TEST_F(TimeKeeperTest, SleepWaitsForTheSenderAtMostFiveSeconds) {
  power_.willSleep();
  queue_.runUntilIdle();
  ASSERT_TRUE(sleepDone_);
  EXPECT_EQ(power_.allowed(), 0);
  // Sleep is held back for the sender until 4.9 + 0.1 = 5 seconds have passed, and is then allowed
  // without its completion.
  queue_.advance(4.9);
  EXPECT_EQ(power_.allowed(), 0);
  queue_.advance(0.1);
  EXPECT_EQ(power_.allowed(), 1);
  // The sender's late completion changes nothing.
  sleepDone_();
  EXPECT_EQ(power_.allowed(), 1);

  // A second sleep brings a new completion callback. Calling it in time allows sleep immediately,
  // without running the queue.
  power_.willSleep();
  queue_.runUntilIdle();
  sleepDone_();
  EXPECT_EQ(power_.allowed(), 2);
  // The five-second limit passes after the completion and must not allow the same sleep twice, so
  // the count stays at 2.
  queue_.advance(5);
  EXPECT_EQ(power_.allowed(), 2);
}

}  // namespace
}  // namespace netext::service
