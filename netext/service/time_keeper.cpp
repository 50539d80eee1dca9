/*
 * Keeps trusted time fresh by turning outside events into requests, and their answers into
 * readings for the authority. The timer, path reports, wake notices and clock-set notices all end
 * in step(), which sends when the schedule in asking_ allows it and arms one timer for the next
 * try. An answer hops back to the queue, where handle() passes on a verified reading or a problem,
 * updates the schedule and calls step() again. Schedule, timer and network key are thus used on
 * the queue and need no lock.
 */
#include "netext/service/time_keeper.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "lib/policy/time_answer.hpp"
#include "netext/dns/safe_dns_upstream.hpp"

namespace netext::service {

using MacPolicy::TimeProblem;
using platform::logPublic;

platform::http::CurlHttpClientOptions TimeKeeper::clientOptions() {
  platform::http::CurlHttpClientOptions options;
  options.maxRedirects = 0;
  options.connectTimeoutSeconds = requestTimeout;
  return options;
}

TimeKeeper::TimeKeeper(platform::Executor& queue, platform::http::HttpClient& session,
                       platform::net::PathMonitor& monitor, PowerNotices& power,
                       ClockSetNotices& clockSet, TrustedTimeSink& authority,
                       HeartbeatEvents& heartbeat, PowerNotices::WillSleep willSleep,
                       MacPolicy::TimeVerifier verifier, const platform::Clock& clock,
                       const platform::Logger& logger,
                       const platform::settings::BackendSettings& backend)
    : queue_(queue),
      session_(session),
      monitor_(monitor),
      power_(power),
      clockSet_(clockSet),
      authority_(authority),
      heartbeat_(heartbeat),
      willSleep_(std::move(willSleep)),
      verifier_(std::move(verifier)),
      clock_(clock),
      logger_(logger.withCategory("authority")),
      endpoint_(backend.url(std::string(path))),
      asking_(clock.continuousSeconds()) {}

TimeKeeper::~TimeKeeper() { stop(); }

// The flag is captured as a shared pointer, so a task left in the queue after the keeper is gone
// can still read it and does nothing.
void TimeKeeper::onQueue(std::function<void()> task) {
  queue_.post([alive = alive_, task = std::move(task)] {
    if (alive->load()) task();
  });
}

double TimeKeeper::monotonic() const { return clock_.continuousSeconds(); }

void TimeKeeper::stop() {
  auto halt = [this] {
    alive_->store(false);
    timer_.cancel();
    subscription_.cancel();
  };
  // On the queue itself the halt runs directly, since a serial queue waiting for its own next task
  // would never go on.
  if (queue_.isCurrent()) {
    halt();
  } else {
    try {
      queue_.sync(halt);
    } catch (const platform::Executor::Failure&) {
      alive_->store(false);
      subscription_.cancel();
    }
  }
  if (started_) {
    power_.stop();
    clockSet_.stop();
  }
  // Comes last and blocks: the answer callbacks use this keeper's clock and queue, so none may
  // still be running when its members are destroyed.
  requests_.cancelAllAndWait();
}

void TimeKeeper::start() {
  onQueue([this] { startOnQueue(); });
}

void TimeKeeper::startOnQueue() {
  if (started_) return;
  started_ = true;
  subscription_ = monitor_.subscribe(queue_, [this, alive = alive_](const auto& path) {
    if (alive->load()) pathStep(path);
  });
  const bool powerOn = power_.start(
      queue_,
      [this, alive = alive_](bool awake) {
        if (alive->load()) powerStep(awake);
      },
      willSleep_);
  if (powerOn) {
    logger_.notice("time: sleep and wake notices on");
  } else {
    logger_.error("time: no sleep and wake notices (the system refused the registration)");
  }
  clockSet_.start(queue_, [this, alive = alive_] {
    if (alive->load()) clockStep();
  });
  step();
}

void TimeKeeper::step() {
  const double now = monotonic();
  if (asking_.shouldAsk(now)) send();
  timer_.cancel();
  timer_ = {};
  // While a request is under way no timer is needed, because handle() calls step() again; while
  // offline, pathStep() does.
  if (!asking_.dueAt || asking_.offline || asking_.asking) return;
  // A due time already past or very near still waits a second: due in 0.2 s gives a delay of 1 s,
  // due in 600 s gives 600 s.
  const double delay = std::max(*asking_.dueAt - now, 1.0);
  timer_ = queue_.schedule(delay, [this, alive = alive_] {
    if (alive->load()) step();
  });
}

void TimeKeeper::send() {
  const std::string nonce = MacPolicy::TimeAnswer::nonce();
  platform::http::Request request;
  request.method = "GET";
  request.url = endpoint_ + "?nonce=" + nonce;
  request.headers["accept"] = "application/json";
  request.timeoutSeconds = requestTimeout;
  request.maxResponseBytes = maxAnswerBytes;
  const double startedAt = monotonic();

  requests_.send(std::move(request), [this, nonce, startedAt](platform::http::Result result) {
    // Measured before the hop to the queue, so time spent waiting there does not make a prompt
    // answer look slow to the verifier.
    const double roundTrip = monotonic() - startedAt;
    std::optional<int> status;
    std::optional<platform::Bytes> body;
    bool failed = true;
    if (auto* response = std::get_if<platform::http::Response>(&result)) {
      status = response->status;
      body = std::move(response->body);
      failed = false;
    }
    onQueue([this, body = std::move(body), status, failed, nonce, roundTrip]() mutable {
      handle(std::move(body), status, failed, nonce, roundTrip);
    });
  });
}

void TimeKeeper::handle(std::optional<platform::Bytes> body, std::optional<int> status, bool failed,
                        const std::string& nonce, double roundTrip) {
  const double now = monotonic();
  const auto read = MacPolicy::TimeAnswer::read(status, body, failed);
  if (const auto* problem = std::get_if<TimeProblem>(&read)) {
    // If the network went away while the request ran, the problem is recorded as offline rather
    // than as what the exchange reported.
    const TimeProblem recorded = asking_.offline ? TimeProblem::offline : *problem;
    // failed() runs only afterwards, so the log adds one to the count to name the wait about to
    // start: 10 s after the first failure, 20 s after the second.
    logger_.notice(
        "time: no reading (%{public}s, status %{public}ld); next try in %{public}ld s",
        {logPublic(platform::rawValue(recorded)), logPublic(static_cast<long>(status.value_or(0))),
         logPublic(static_cast<long>(MacPolicy::TimeAsking::retry(asking_.failures + 1)))});
    authority_.setTimeProblem(recorded);
    asking_.failed(now);
    step();
    return;
  }
  const auto& envelope = std::get<MacPolicy::SignedUnlock>(read);
  try {
    const platform::Date serverTime = verifier_.verify(envelope, nonce, roundTrip);
    authority_.adoptServerTime(serverTime, envelope.kid, roundTrip);
    asking_.answered(now);
  } catch (const MacPolicy::TimeVerifier::Failure& refusal) {
    // Converting an infinite or NaN value to long is undefined, so such a round trip is logged as
    // 0; one of 21 s is logged as 21000 ms.
    const double ms = std::isfinite(roundTrip) ? std::trunc(roundTrip * 1000) : 0;
    logger_.error("time: reading refused: %{public}s (kid %{public}s, %{public}ld ms)",
                  {logPublic(platform::rawValue(refusal.kind())),
                   logPublic(envelope.kid.value_or("none")), logPublic(static_cast<long>(ms))});
    authority_.setTimeProblem(TimeProblem::refused);
    asking_.failed(now);
  }
  step();
}

void TimeKeeper::pathStep(const platform::net::NetworkPath& path) {
  const bool online = path.status == platform::net::NetworkPath::Status::satisfied;
  std::string key = dns::SafeDNSUpstream::signature(path);
  // The first report only notes the network.
  const bool changed = network_ && *network_ != key;
  network_ = std::move(key);
  const double now = monotonic();
  asking_.network(online, now);
  if (!online) {
    authority_.setTimeProblem(TimeProblem::offline);
    step();
    return;
  }
  if (changed) asking_.poke(now);
  step();
}

void TimeKeeper::powerStep(bool awake) {
  if (!awake) {
    logger_.notice("time: going to sleep");
    return;
  }
  logger_.notice("time: woke, asking again");
  asking_.poke(monotonic());
  step();
  heartbeat_.record(std::string(MacHealth::HeartbeatKind::woke), clock_.now(), std::nullopt);
}

void TimeKeeper::clockStep() {
  // The jump is looked for first, against the anchor already held, without waiting for the
  // backend's answer.
  authority_.checkClockJump("clock_set");
  asking_.poke(monotonic());
  step();
}

}  // namespace netext::service
