#pragma once

// Gives the extension a trusted "now" that setting the machine's clock cannot move: asks the
// backend for a signed server time ("api/time" with a fresh nonce), verifies the answer against
// the pinned signing keys and hands a verified reading to the owner of the enforced state. It
// asks again every six hours, after failures on a growing back-off, and at once when the
// machine wakes, when the clock is set and when the network comes back or changes. It also
// owns the sleep and wake notices and lets the heartbeat sender report before a sleep.
//
// Every operation runs on one serial queue. stop() (or the destructor) ends the timer, the
// notices and the request under way; it must not run on the HTTP client's thread, and the
// queue and client must outlive it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/time_asking.hpp"
#include "lib/policy/time_verifier.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "netext/service/power_notices.hpp"
#include "netext/service/time_keeper_clock_set.hpp"
#include "platform/clock/clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/http_client.hpp"
#include "platform/http/request_set.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/queue/executor.hpp"
#include "platform/settings/backend_settings.hpp"

namespace netext::service {

class TimeKeeper {
 public:
  static constexpr std::string_view queueLabel = "in.corvella.marvane.time";
  static constexpr std::string_view path = "api/time";
  // The longest a time request may take.
  static constexpr double requestTimeout = 20;
  // A time answer is small; a larger body is not one.
  static constexpr std::size_t maxAnswerBytes = 64 * 1024;

  // The settings of the HTTP client the program makes for it: no redirects followed.
  static platform::http::CurlHttpClientOptions clientOptions();

  // `willSleep` is the heartbeat sender's will-sleep handler (may be empty). The logger's sink
  // and subsystem are used with the category "authority".
  TimeKeeper(platform::Executor& queue, platform::http::HttpClient& session,
             platform::net::PathMonitor& monitor, PowerNotices& power, ClockSetNotices& clockSet,
             TrustedTimeSink& authority, HeartbeatEvents& heartbeat,
             PowerNotices::WillSleep willSleep, MacPolicy::TimeVerifier verifier,
             const platform::Clock& clock, const platform::Logger& logger,
             const platform::settings::BackendSettings& backend = {});
  ~TimeKeeper();
  TimeKeeper(const TimeKeeper&) = delete;
  TimeKeeper& operator=(const TimeKeeper&) = delete;

  // Starts the path reports, the notices and the first ask. Once.
  void start();
  void stop();

  // A copy of the ask schedule, for tests and the health answer; from the queue.
  const MacPolicy::TimeAsking& asking() const { return asking_; }

 private:
  void onQueue(std::function<void()> task);
  double monotonic() const;

  void startOnQueue();
  void step();
  void send();
  void handle(std::optional<platform::Bytes> body, std::optional<int> status, bool failed,
              const std::string& nonce, double roundTrip);
  void pathStep(const platform::net::NetworkPath& path);
  void powerStep(bool awake);
  void clockStep();

  platform::Executor& queue_;
  platform::http::HttpClient& session_;
  platform::net::PathMonitor& monitor_;
  PowerNotices& power_;
  ClockSetNotices& clockSet_;
  TrustedTimeSink& authority_;
  HeartbeatEvents& heartbeat_;
  const PowerNotices::WillSleep willSleep_;
  const MacPolicy::TimeVerifier verifier_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const std::string endpoint_;
  const std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

  MacPolicy::TimeAsking asking_;
  platform::TimerHandle timer_;
  std::optional<std::string> network_;
  bool started_ = false;
  platform::net::PathSubscription subscription_;

  // The requests under way, which the destructor ends and waits for.
  platform::http::RequestSet requests_{session_};
};

}  // namespace netext::service
