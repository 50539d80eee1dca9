/*
 * Decides when a heartbeat is due, builds and posts it, and acts on the answer. Work runs as tasks
 * on one serial queue, which is why saved_ and schedule_ need no lock. A start, new events and new
 * credentials note a change and call step(), which posts if the schedule says so and sets the
 * timer for the next step. The client's answer hops back onto the queue into answered(), which
 * updates the schedule and the event queue and steps again. Once stop() has cleared the shared
 * flag, tasks still queued do nothing.
 */
#include "netext/service/heartbeat_sender.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "lib/health/mac_edition.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::service {

using MacHealth::HeartbeatAnswer;
using MacHealth::HeartbeatCredentials;
using platform::logPublic;

namespace {

constexpr std::string_view kNetSuffix = ".net";
constexpr std::string_view kDirectApplication = "in.corvella.marvane.mac";

}  // namespace

std::string HeartbeatIdentity::applicationIdentifier() const {
  std::string_view id = bundleIdentifier;
  if (id.ends_with(kNetSuffix)) id.remove_suffix(kNetSuffix.size());
  return std::string(id);
}

std::string HeartbeatIdentity::appText() const {
  return shortVersion.value_or("?") + " (" + bundleVersion.value_or("?") + ")";
}

// Reads up to three numbers parted by dots and stops at the first character that does not fit,
// leaving later parts 0: "6.1.0-13-amd64" gives 6.1.0 and "5.10-rc1" gives 5.10.0.
std::string HeartbeatIdentity::systemVersion() {
  utsname name{};
  if (::uname(&name) != 0) return "0.0.0";
  const std::string_view release = name.release;
  long parts[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int part = 0; part < 3 && at < release.size(); ++part) {
    if (std::isdigit(static_cast<unsigned char>(release[at])) == 0) break;
    long value = 0;
    while (at < release.size() && std::isdigit(static_cast<unsigned char>(release[at])) != 0) {
      // The cap applies at every digit, so the product stays below ten million and cannot
      // overflow, however long the run of digits.
      value = std::min(value * 10 + (release[at] - '0'), 999999L);
      ++at;
    }
    parts[part] = value;
    if (at >= release.size() || release[at] != '.') break;
    ++at;
  }
  return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

platform::http::CurlHttpClientOptions HeartbeatSender::clientOptions() {
  platform::http::CurlHttpClientOptions options;
  // A redirect comes back as an answer instead of being followed, so the authorization header is
  // not carried on to another address.
  options.maxRedirects = 0;
  options.connectTimeoutSeconds = postTimeout;
  return options;
}

HeartbeatSender::HeartbeatSender(platform::Executor& queue, platform::http::HttpClient& session,
                                 platform::net::PathMonitor& monitor,
                                 platform::notify::Notifier& notifier,
                                 HeartbeatFactsSource& authority, const platform::Clock& clock,
                                 const platform::Logger& logger, Settings settings)
    : queue_(queue),
      session_(session),
      monitor_(monitor),
      notifier_(notifier),
      authority_(authority),
      clock_(clock),
      logger_(logger.withCategory("authority")),
      settings_(std::move(settings)),
      file_(settings_.paths.userApplicationSupport() / folderName) {
  // Read before anything can be queued: an event queued first would otherwise be saved over
  // the credentials and events of the last run.
  if (auto stored = file_.load()) saved_ = std::move(*stored);
  schedule_.hasToken = saved_.credentials.has_value();
  publish();
}

HeartbeatSender::~HeartbeatSender() { stop(); }

// The task holds its own share of the flag, so one that runs after the sender is gone reads false
// and does not touch the sender.
void HeartbeatSender::onQueue(std::function<void()> task) {
  queue_.post([alive = alive_, task = std::move(task)] {
    if (alive->load()) task();
  });
}

platform::TimerHandle HeartbeatSender::after(double seconds, std::function<void()> task) {
  return queue_.schedule(seconds, [alive = alive_, task = std::move(task)] {
    if (alive->load()) task();
  });
}

double HeartbeatSender::monotonic() const { return clock_.continuousSeconds(); }

// Ends the timer and subscriptions on the queue, then the watcher, then the requests. It may run
// twice, as the destructor calls it too; sync() from the queue itself would wait for itself, so
// there halt runs directly.
void HeartbeatSender::stop() {
  auto halt = [this] {
    alive_->store(false);
    timer_.cancel();
    subscription_.cancel();
    for (const auto token : tokens_) notifier_.cancel(token);
    tokens_.clear();
  };
  if (queue_.isCurrent()) {
    halt();
  } else {
    try {
      queue_.sync(halt);
    } catch (const platform::Executor::Failure&) {
      // The queue no longer runs tasks: nothing of ours runs on it again.
      alive_->store(false);
      subscription_.cancel();
    }
  }
  std::unique_ptr<platform::fs::FolderWatcher> watch;
  {
    std::lock_guard lock(watchMutex_);
    watch = std::move(applicationsWatch_);
  }
  watch.reset();
  // Last, because the request handlers still use this object; the sender may go once the wait is
  // over.
  requests_.cancelAllAndWait();
}

void HeartbeatSender::start() {
  onQueue([this] { startOnQueue(); });
}

void HeartbeatSender::startOnQueue() {
  if (started_) return;
  started_ = true;
  schedule_.hasToken = saved_.credentials.has_value();
  publish();
  // Reports arrive on queue_, so pathStep() may change queue state directly; the flag covers a
  // report already queued when stop() runs.
  subscription_ = monitor_.subscribe(queue_, [this, alive = alive_](const auto& path) {
    if (alive->load()) pathStep(path);
  });
  registerNotices();
  watchApplications();
  noteChange();
  step();
}

void HeartbeatSender::changed() {
  onQueue([this] {
    noteChange();
    step();
  });
}

void HeartbeatSender::record(std::string kind, platform::Date at,
                             std::optional<std::string> detail) {
  onQueue([this, event = Event{std::move(kind), at, std::move(detail)}]() mutable {
    queueEvent(std::move(event));
    noteChange();
    step();
  });
}

void HeartbeatSender::told(std::vector<Event> events) {
  if (events.size() > MacHealth::HeartbeatQueue::batch) {
    events.resize(MacHealth::HeartbeatQueue::batch);
  }
  onQueue([this, events = std::move(events)]() mutable {
    for (auto& event : events) queueEvent(std::move(event));
    noteChange();
    step();
  });
}

// Saves before the caller steps, so an event is on disk, unless the save fails, before a post
// carries it.
void HeartbeatSender::queueEvent(Event event) {
  saved_.queue.add(std::move(event));
  save();
  publish();
}

void HeartbeatSender::noteChange() { schedule_.changed(monotonic()); }

// Looks for the main application until its absence is noted in goneSince, then posts if due.
// Rearming comes last, so the timer is worked out from the schedule as a post just started has
// left it.
void HeartbeatSender::step() {
  if (!presence_.goneSince && !applicationPresent()) presenceStep();
  const double now = monotonic();
  if (schedule_.shouldPost(now)) post(postTimeout, nullptr);
  rearm(now);
}

void HeartbeatSender::rearm(double now) {
  timer_.cancel();
  timer_ = {};
  const auto due = schedule_.dueAt();
  if (!due) return;
  // At least one second ahead: with due at 100 and now at 105 the timer waits 1 s, not -5, so an
  // overdue post that cannot start does not spin the queue.
  timer_ = after(std::max(*due - now, 1.0), [this] { step(); });
}

void HeartbeatSender::pathStep(const platform::net::NetworkPath& path) {
  const bool online = path.status == platform::net::NetworkPath::Status::satisfied;
  // Coming back online counts as a change and so leads to a post soon; a report that repeats the
  // known state just steps.
  if (schedule_.offline != !online) {
    schedule_.offline = !online;
    if (online) noteChange();
  }
  step();
}

// Builds one report from the owner's facts and a batch of queued events, and sends it. The early
// exits run the completion too, since a caller may be holding up a filter stop or sleep for it.
void HeartbeatSender::post(double timeout, std::function<void()> completion) {
  if (!saved_.credentials) {
    if (completion) completion();
    return;
  }
  const HeartbeatFacts facts = authority_.heartbeatFacts();
  const platform::Date wallNow = clock_.now();
  if (facts.netOn && !saved_.onGuardAt) {
    saved_.onGuardAt = wallNow;
    save();
  }
  // answered() hands this same batch to delivered(), so events added while the request is under
  // way are not taken for sent.
  auto batch = saved_.queue.next();
  const auto& credentials = *saved_.credentials;
  MacHealth::Heartbeat::Inputs inputs;
  inputs.device = credentials.device;
  inputs.edition = settings_.identity.applicationIdentifier() == kDirectApplication
                       ? MacHealth::MacEdition::direct
                       : MacHealth::MacEdition::store;
  inputs.app = settings_.identity.appText();
  inputs.os = settings_.identity.osVersion;
  inputs.bootSession = facts.bootSession;
  inputs.trustedTime = facts.trustedTime;
  inputs.policyVersion = facts.policyVersion;
  inputs.policyHash = facts.policyHash;
  inputs.rulesVersion = facts.rulesVersion;
  inputs.ledger = facts.ledger;
  inputs.events = batch;
  inputs.onGuardAt = saved_.onGuardAt;
  inputs.sender = "net";
  inputs.sentAt = wallNow;
  // The boot moment: the wall clock less the time since boot, sleep included.
  inputs.bootTime = platform::Date(wallNow.secondsSince1970() - clock_.continuousSeconds());
  platform::Bytes body;
  try {
    body = MacHealth::Heartbeat(std::move(inputs)).body();
  } catch (const platform::json::EncodeError&) {
    // A report with no JSON form is not sent this time.
    if (completion) completion();
    return;
  }

  platform::http::Request request;
  request.method = "POST";
  request.url = settings_.backend.url(std::string(path));
  request.body = std::move(body);
  // A caller can shorten the wait but not stretch it past resourceTimeout: 5 stays 5, 30 becomes
  // 20.
  request.timeoutSeconds = std::min(timeout, resourceTimeout);
  request.ignoresCachedResponse = false;
  request.sendsCookies = false;
  request.headers["content-type"] = "application/json";
  request.headers["authorization"] = "Heartbeat " + std::string(credentials.token.textView());
  request.headers["X-Marvane-Device"] = credentials.device;
  // The token as sent, kept because take() may replace the credentials before the answer comes. It
  // is shared because tasks held in std::function must be copyable.
  auto sentToken = std::make_shared<const platform::crypto::SecretBytes>(credentials.token.clone());

  schedule_.started(monotonic());

  requests_.send(
      std::move(request), [this, alive = alive_, batch = std::move(batch), sentToken,
                           completion = std::move(completion)](platform::http::Result result) {
        std::optional<int> status;
        if (const auto* response = std::get_if<platform::http::Response>(&result)) {
          status = response->status;
        }
        // The answer is handled on the queue, not here. The completion does not wait for that:
        // answered() may still be pending when it runs.
        onQueue([this, status, batch, sentToken] { answered(status, batch, sentToken); });
        if (completion) completion();
      });
}

void HeartbeatSender::answered(std::optional<int> status, const std::vector<Event>& batch,
                               const std::shared_ptr<const platform::crypto::SecretBytes>& sent) {
  // 0 stands for no HTTP response at all, such as a failed connection.
  lastStatus_ = status.value_or(0);
  const auto answer =
      MacHealth::readHeartbeatAnswer(status ? std::optional<std::int64_t>(*status) : std::nullopt);
  switch (answer) {
    case HeartbeatAnswer::delivered:
      schedule_.succeeded();
      saved_.queue.delivered(batch);
      lastSentAt_ = clock_.now();
      save();
      break;
    case HeartbeatAnswer::tokenRefused: {
      // Device and account come from the current credentials, so the comparison turns on the token
      // alone. If token A is refused after B was taken, that says nothing about B: the schedule
      // goes on and B is posted soon.
      const bool stillSent =
          saved_.credentials &&
          HeartbeatCredentials(sent->clone(), saved_.credentials->device,
                               saved_.credentials->account) == *saved_.credentials;
      if (stillSent) {
        logger_.notice(
            "heartbeat: the server refused the token (%{public}ld); waiting for a new one",
            {logPublic(static_cast<long>(*lastStatus_))});
        schedule_.refused();
      } else {
        schedule_.succeeded();
        noteChange();
      }
      break;
    }
    case HeartbeatAnswer::tryAgain:
      // The batch is not marked delivered, so its events remain to be sent. failed() runs first,
      // as the log line reads the failure count after it.
      schedule_.failed();
      logger_.notice(
          "heartbeat: not sent (%{public}ld); again in %{public}ld s",
          {logPublic(static_cast<long>(*lastStatus_)),
           logPublic(static_cast<long>(MacHealth::HeartbeatSchedule::retry(schedule_.failures)))});
      break;
    case HeartbeatAnswer::dropped:
      logger_.error(
          "heartbeat: refused as malformed (%{public}ld); %{public}ld events dropped",
          {logPublic(static_cast<long>(*lastStatus_)), logPublic(static_cast<long>(batch.size()))});
      // The events are given up: the same malformed report would be refused again and hold back
      // those behind it. lastSentAt_ stays as it was.
      schedule_.succeeded();
      saved_.queue.delivered(batch);
      save();
      break;
  }
  publish();
  step();
}

HeartbeatCredentials::Change HeartbeatSender::take(const HeartbeatCredentials& credentials,
                                                   bool lockHolds) {
  if (queue_.isCurrent()) return takeOnQueue(credentials, lockHolds);
  return queue_.sync([&] {
    // The sender stopped before this ran: nothing is stored, and the caller gets the same answer
    // as for a malformed token.
    if (!alive_->load()) return HeartbeatCredentials::Change::refuseMalformed;
    return takeOnQueue(credentials, lockHolds);
  });
}

bool HeartbeatSender::isPlainToken(const platform::crypto::SecretBytes& token) const {
  const auto text = token.textView();
  if (text.size() > settings_.backend.maxHeartbeatTokenLength) return false;
  // Printable ASCII without blanks: nothing that could end or split a header line.
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F;
  });
}

HeartbeatCredentials::Change HeartbeatSender::takeOnQueue(const HeartbeatCredentials& offered,
                                                          bool lockHolds) {
  auto change = HeartbeatCredentials::change(saved_.credentials, offered, lockHolds,
                                             settings_.backend.heartbeatTokenPrefix);
  // Can override the verdict above: a token with a blank in it, offered for another account while
  // the lock holds, is reported as malformed. Neither refusal changes the stored credentials.
  if (change != HeartbeatCredentials::Change::refuseMalformed && !isPlainToken(offered.token)) {
    change = HeartbeatCredentials::Change::refuseMalformed;
  }
  switch (change) {
    case HeartbeatCredentials::Change::refuseMalformed:
      logger_.notice("heartbeat: a malformed token refused");
      return change;
    case HeartbeatCredentials::Change::refuseOtherAccount:
      logger_.notice("heartbeat: a token for another account refused: the Uninstall lock holds");
      return change;
    case HeartbeatCredentials::Change::take:
      break;
  }
  saved_.credentials = offered.clone();
  schedule_.hasToken = true;
  noteChange();
  save();
  logger_.notice("heartbeat: token taken");
  publish();
  step();
  return change;
}

// Copies queue state to where status() can read it from any thread. Credentials held while
// hasToken is false ask for a new token. The status is built before locking, so readers wait just
// for the move.
void HeartbeatSender::publish() {
  using Need = MacHealth::HeartbeatStatus::Need;
  MacHealth::HeartbeatStatus status;
  status.need = !saved_.credentials  ? Need::token
                : schedule_.hasToken ? Need::fine
                                     : Need::newToken;
  if (saved_.credentials) status.account = saved_.credentials->account;
  status.lastSentAt = lastSentAt_;
  status.lastStatus = lastStatus_;
  status.pending = static_cast<std::int64_t>(saved_.queue.events.size());
  std::lock_guard lock(publishedMutex_);
  published_ = std::move(status);
}

MacHealth::HeartbeatStatus HeartbeatSender::status() const {
  std::lock_guard lock(publishedMutex_);
  return published_;
}

// A failed save is logged and not passed on: the state stays in memory, and the next save writes
// it whole again.
void HeartbeatSender::save() {
  try {
    file_.save(saved_);
  } catch (const std::exception& error) {
    logger_.error("heartbeat: not saved: %{public}s", {logPublic(error.what())});
  }
}

}  // namespace netext::service
