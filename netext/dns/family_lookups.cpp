/*
 * Finds out whether a host is adult by asking family resolvers over HTTP, and keeps the answers in
 * a cache and the adult ones also in a memory saved to a file. Callers asking about the same host
 * share one open question. A question starts with one route; a failed route or the hedge timer
 * brings in another, and the first readable answer or the timeout closes it. stateMutex_ guards
 * the shared state and is released before anything is sent, posted or called back. Queued work,
 * timers and request completions enter through Life, which shuts them out once the service is
 * being destroyed.
 */
#include "netext/dns/family_lookups.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "netext/dns/safe_dns_upstream.hpp"
#include "netext/family/family_check.hpp"
#include "netext/family/family_server_id.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace netext::dns {

using family::FamilyAnswer;
using family::FamilyCheck;
using family::FamilyResolver;
using platform::Date;

namespace {

// A memory of 50000 names of up to 253 characters, with their dates, stays well below this.
constexpr std::size_t kMaxMemoryFileBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxIDFileBytes = 4096;

// For " ab\n" first is 1 and last is 2, so substr(1, 2) gives "ab"; text of white space alone
// gives an empty string.
std::string trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(space);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The guard every callback passes: the destructor closes it and waits until no callback is
// inside, so none runs on a service that is gone. It also keeps the requests under way, which
// outlive the service only as far as their completions reach this guard.
struct FamilyLookups::Life {
  // Guards every field below, and is never held while work runs.
  std::mutex mutex;
  std::condition_variable idle;
  bool alive = true;
  // A count and not a flag, because several threads may be inside at once and one thread may enter
  // again from within its own work.
  int inside = 0;
  std::uint64_t nextToken = 1;
  // The id is empty between addRequest and started, while send has not yet returned it.
  std::map<std::uint64_t, std::optional<platform::http::HttpClient::RequestId>> requests;

  // Runs the work unless the service is gone. Entered more than once on one thread when a
  // client completes a request inside send().
  template <typename Work>
  void run(Work&& work) {
    {
      std::lock_guard lock(mutex);
      if (!alive) return;
      ++inside;
    }
    // Leaving through a destructor keeps the count right when work throws; otherwise close would
    // wait for ever.
    struct Leave {
      Life& life;
      ~Leave() {
        std::lock_guard lock(life.mutex);
        if (--life.inside == 0) life.idle.notify_all();
      }
    } leave{*this};
    work();
  }

  // Must not be called from work that run is executing: that work counts as inside, so the wait
  // would never end.
  void close() {
    std::unique_lock lock(mutex);
    alive = false;
    idle.wait(lock, [this] { return inside == 0; });
  }

  // The completion needs a name for its request before send has returned an id, so a token is
  // given out first and the id is filled in by started.
  std::uint64_t addRequest() {
    std::lock_guard lock(mutex);
    const auto token = nextToken++;
    requests.emplace(token, std::nullopt);
    return token;
  }

  void started(std::uint64_t token, platform::http::HttpClient::RequestId id) {
    std::lock_guard lock(mutex);
    // A client may complete before send returns; then the token is gone already.
    if (auto it = requests.find(token); it != requests.end()) it->second = id;
  }

  void ended(std::uint64_t token) {
    std::lock_guard lock(mutex);
    requests.erase(token);
  }

  // The ids are copied out so that the caller can cancel them without holding the mutex, which a
  // completion takes in ended.
  std::vector<platform::http::HttpClient::RequestId> underWay() {
    std::lock_guard lock(mutex);
    std::vector<platform::http::HttpClient::RequestId> ids;
    for (const auto& [token, id] : requests) {
      if (id) ids.push_back(*id);
    }
    return ids;
  }
};

platform::http::CurlHttpClientOptions FamilyLookups::clientOptions() {
  platform::http::CurlHttpClientOptions options;
  options.connectTimeoutSeconds = requestTimeoutSeconds;
  options.idleTimeoutSeconds = static_cast<long>(requestTimeoutSeconds);
  options.maxConnectionsPerHost = 6;
  return options;
}

FamilyLookups::FamilyLookups(platform::http::HttpClient& session,
                             platform::net::PathMonitor& monitor, platform::Executor& queue,
                             const platform::Clock& clock, const platform::Logger& logger,
                             std::filesystem::path folder, AdultHandler onAdult,
                             platform::settings::FamilySettings settings)
    : session_(session),
      queue_(queue),
      clock_(clock),
      logger_(logger.withCategory("filter")),
      folder_(std::move(folder)),
      onAdult_(std::move(onAdult)),
      settings_(std::move(settings)),
      life_(std::make_shared<Life>()) {
  // Loaded before subscribing, as the subscription is the first thing that lets another thread
  // into this object.
  loadMemory();
  subscription_ =
      monitor.subscribe(queue_, [this, life = life_](const platform::net::NetworkPath& path) {
        // The raw this is used only inside run, once the guard has found the service alive; the
        // captured life itself may outlive the service.
        life->run([&] { pathChanged(path); });
      });
}

FamilyLookups::~FamilyLookups() {
  // Must come first: once it returns, no queued work, timer or completion is inside the service or
  // can enter it, and the steps below can take the state apart.
  life_->close();
  subscription_.cancel();
  // Their completions find the guard closed.
  for (const auto id : life_->underWay()) session_.cancel(id);

  // Nobody is left waiting for a check that will never end.
  std::vector<std::vector<Completion>> waiting;
  {
    std::lock_guard lock(stateMutex_);
    for (const auto& [host, open] : state_.questions) {
      waiting.push_back(state_.waiters.finish(host));
    }
    state_.questions.clear();
  }
  for (auto& waiters : waiting) answerWaiters(std::move(waiters), std::nullopt);

  // A save still waiting on its timer would find the guard closed and be dropped, so the adult
  // names found since the last save are written here directly.
  bool pending = false;
  {
    std::lock_guard lock(savingMutex_);
    pending = saving_;
  }
  if (pending) save();
}

void FamilyLookups::post(std::function<void()> work) {
  queue_.post([life = life_, work = std::move(work)] { life->run(work); });
}

void FamilyLookups::schedule(double delaySeconds, std::function<void()> work) {
  queue_.schedule(delaySeconds, [life = life_, work = std::move(work)] { life->run(work); });
}

void FamilyLookups::answerWaiters(std::vector<Completion> waiters,
                                  std::optional<FamilyAnswer> answer) {
  // Checks that only warm the cache have nobody to tell.
  if (std::none_of(waiters.begin(), waiters.end(), [](const auto& w) { return bool(w); })) return;
  // The waiters never touch the service's own state, so they run even after it is gone.
  queue_.post([waiters = std::move(waiters), answer] {
    // Empty completions are skipped one by one, since the test above turned away only lists made
    // up wholly of them.
    for (const auto& waiter : waiters) {
      if (waiter) waiter(answer);
    }
  });
}

// An empty result means not known, which is different from a known harmless answer. The cache is
// asked first, so a cached answer of any kind wins over a remembered adult one; the memory can
// only ever say adult.
std::optional<FamilyAnswer> FamilyLookups::knownAnswer(std::string_view host) {
  const Date now = clock_.now();
  std::lock_guard lock(stateMutex_);
  if (const auto cached = state_.cache.answer(host, now)) return cached;
  if (state_.memory.isAdult(host, now)) return FamilyAnswer::adult;
  return std::nullopt;
}

void FamilyLookups::warm(std::string_view host) {
  // Offline a check answers nothing and asks nobody.
  if (offline_.load(std::memory_order_relaxed)) return;
  {
    std::lock_guard lock(warmingMutex_);
    // A host over the limit is simply dropped. That costs only the head start, as a later check
    // asks about it in the ordinary way.
    if (warming_.size() >= maxWarming) return;
    warming_.emplace_back(host);
    // Three hosts arriving before the queue runs make the size 1, 2 and 3: the first posts the
    // batch and the other two ride along with it.
    if (warming_.size() > 1) return;  // the batch is already posted
  }
  post([this] { warmGathered(); });
}

void FamilyLookups::warmGathered() {
  std::vector<std::string> hosts;
  {
    std::lock_guard lock(warmingMutex_);
    // The swap leaves the list empty, so the next warm sees size 1 again and posts a new batch.
    hosts.swap(warming_);
  }
  for (auto& host : hosts) {
    // Looked up here on the queue and not in warm, which keeps the cache lookup and its lock off
    // the caller's path. The null completion marks a check nobody waits for.
    if (!knownAnswer(host)) check(std::move(host), nullptr);
  }
}

bool FamilyLookups::isUnavailable() {
  const Date now = clock_.now();
  std::lock_guard lock(stateMutex_);
  return state_.health.isUnavailable(now);
}

void FamilyLookups::check(std::string host, Completion done) {
  // The caller is answered on the queue even when no check is possible.
  Completion unanswered = done;
  if (!tryCheck(std::move(host), std::move(done)))
    answerWaiters({std::move(unanswered)}, std::nullopt);
}

// Returns false only when no check is possible, and then done is dropped without being called, so
// the caller has to answer it, as check does. On true, done is answered later by finish, or by the
// destructor if the service goes first.
bool FamilyLookups::tryCheck(std::string host, Completion done) {
  const Date now = clock_.now();
  std::optional<FamilyResolver> first;
  std::uint64_t number = 0;
  {
    std::lock_guard lock(stateMutex_);
    auto& state = state_;
    const bool possible = !state.offline && (state.chain.pick(now, {}, false).has_value() ||
                                             state.chain.pick(now, {}, true).has_value());
    // No check is possible: offline, or every route resting.
    if (!possible) {
      // Being offline is told to health by pathChanged, so it is not counted as an unanswered
      // check as well.
      if (!state.offline) state.health.unanswered(now);
      return false;
    }
    // A caller that joins a running check is answered by it.
    if (!state.waiters.add(std::move(done), host)) return true;
    // The number tells this question from later ones on the same host, because timers are not
    // cancelled. If question 7 is answered and the host is asked about again as question 8, the
    // timers of 7 find number 8 and leave it alone.
    OpenQuestion open{family::FamilyQuestion(now), ++state.questionsOpened};
    first = open.question.nextRoute(state.chain, now, false);
    number = open.number;
    state.questions.insert_or_assign(host, std::move(open));
  }
  // Started with the lock released, because a client may complete inside send and routeCompleted
  // takes stateMutex_ itself. Without a first route the question still stays open: hedge may find
  // one, and the timeout closes it in any case.
  if (first) startRoute(host, *first);
  schedule(family::FamilyQuestion::hedgeAfter, [this, host, number] { hedge(host, number); });
  schedule(FamilyCheck::timeout,
           [this, host, number] { finish(host, std::nullopt, 0, std::nullopt, 0, number); });
  return true;
}

void FamilyLookups::pathChanged(const platform::net::NetworkPath& path) {
  // Worked out before the lock is taken, to keep the time under it short.
  std::string signature = SafeDNSUpstream::signature(path);
  const bool offline = path.status != platform::net::NetworkPath::Status::satisfied;
  std::lock_guard lock(stateMutex_);
  // The first path after start only notes the network.
  if (state_.network && *state_.network != signature) state_.chain.networkChanged();
  state_.network = std::move(signature);
  state_.offline = offline;
  // This copy lets warm turn hosts away without taking stateMutex_. tryCheck goes by the value
  // under the lock, so a stale copy costs at most one missed or one needless warm-up.
  offline_.store(offline, std::memory_order_relaxed);
  if (offline) state_.health.offline();
}

void FamilyLookups::startRoute(const std::string& host, FamilyResolver route) {
  if (!family::isLastResort(route)) {
    sendQuery(host, route, std::nullopt);
    return;
  }
  // The id may need its file read or written: on the queue, never on a provider's thread.
  post([this, host, route] { sendQuery(host, route, familyID()); });
}

void FamilyLookups::sendQuery(const std::string& host, FamilyResolver route,
                              std::optional<std::string> familyID) {
  auto request = FamilyCheck::request(route, host, familyID, settings_);
  request.timeoutSeconds = resourceTimeoutSeconds;
  request.ignoresCachedResponse = true;
  request.sendsCookies = false;
  request.maxResponseBytes = maxAnswerBytes;

  // routeCompleted subtracts this from a later reading of the same clock to get the route's time,
  // so both must use continuousSeconds and not the date from now().
  const double startedAt = clock_.continuousSeconds();
  const auto token = life_->addRequest();
  const auto id = session_.send(std::move(request), [this, life = life_, token, route, startedAt,
                                                     host](platform::http::Result result) {
    // Done outside run, as it touches only the guard: the entry is removed even when the service
    // is already gone.
    life->ended(token);
    life->run([&] { routeCompleted(result, route, startedAt, host); });
  });
  life_->started(token, id);
}

// A readable answer goes to finish. Anything else counts as a failure of the route, and the next
// one is started if the question is still open.
void FamilyLookups::routeCompleted(const platform::http::Result& result, FamilyResolver route,
                                   double startedAt, const std::string& host) {
  if (const auto reading = FamilyCheck::read(result, route, settings_)) {
    const double seconds = clock_.continuousSeconds() - startedAt;
    logger_.debug("family route %{public}s answered %{public}s in %{public}ld ms",
                  {platform::logPublic(family::name(route)),
                   platform::logPublic(platform::rawValue(reading->answer)),
                   platform::logPublic(static_cast<long>(seconds * 1000))});
    // No question number is passed, because an answer about the host serves whichever question is
    // open on it. A slow reply to question 7 may thus close question 8.
    finish(host, reading->answer, reading->ttl, route, seconds);
    return;
  }

  const Date now = clock_.now();
  std::optional<FamilyResolver> next;
  {
    std::lock_guard lock(stateMutex_);
    // The chain learns of the failure even when the question has closed meanwhile; only the search
    // for a next route needs an open question. It is told first, so that nextRoute chooses with
    // the failure already noted.
    state_.chain.failed(route, now);
    if (const auto it = state_.questions.find(host); it != state_.questions.end()) {
      it->second.question.routeFailed(route);
      next = it->second.question.nextRoute(state_.chain, now, false);
    }
  }
  logger_.notice("family route %{public}s failed; next: %{public}s",
                 {platform::logPublic(family::name(route)),
                  platform::logPublic(next ? family::name(*next) : "none")});
  if (next) startRoute(host, *next);
}

// Brings in a further route while earlier ones may still be running, so that a slow route need not
// be waited out. Nothing is cancelled: the first answer closes the question, and a later one goes
// through finish as a late answer.
void FamilyLookups::hedge(const std::string& host, std::uint64_t question) {
  const Date now = clock_.now();
  std::optional<FamilyResolver> next;
  {
    std::lock_guard lock(stateMutex_);
    const auto it = state_.questions.find(host);
    if (it == state_.questions.end() || it->second.number != question) return;
    next = it->second.question.nextRoute(state_.chain, now, true);
  }
  if (next) startRoute(host, *next);
}

// Closes the open question on a host, with an answer or, from the timeout, without one. The
// timeout passes its question number and so can close only its own question; an answer passes none
// and fits any.
void FamilyLookups::finish(const std::string& host, std::optional<FamilyAnswer> answer, double ttl,
                           std::optional<FamilyResolver> route, double seconds,
                           std::optional<std::uint64_t> question) {
  const Date now = clock_.now();
  std::vector<Completion> waiters;
  bool stored = false;
  {
    std::lock_guard lock(stateMutex_);
    auto& state = state_;
    // A route's speed is noted even when its answer comes too late to close a question.
    if (route && answer) state.chain.answered(*route, seconds);
    const auto it = state.questions.find(host);
    const bool open = it != state.questions.end() && (!question || it->second.number == *question);
    if (open && it->second.question.answer()) {
      state.questions.erase(it);
      if (!answer) {
        if (!state.offline) state.health.unanswered(now);
      } else {
        state.cache.store(*answer, host, ttl, now);
        state.health.answered(now);
        if (*answer == FamilyAnswer::adult) state.memory.remember(host, now);
      }
      // The waiters are taken under the same lock that erased the question, so a caller arriving
      // afterwards opens a new one and does not join a check that has ended.
      waiters = state.waiters.finish(host);
      stored = true;
    } else if (answer && !state.cache.answer(host, now)) {
      // A late answer only fills an empty cache entry.
      state.cache.store(*answer, host, ttl, now);
      stored = true;
    }
  }
  answerWaiters(std::move(waiters), answer);
  // An empty answer also differs from adult, so a timeout leaves here; this is why stored may be
  // set for it above without onAdult_ being called.
  if (answer != FamilyAnswer::adult) return;
  scheduleSave();
  // Called with no lock held, so the handler may call back into the service.
  if (stored && onAdult_) onAdult_(host);
}

// Gathers saves: the first adult answer starts the timer, and those that follow within saveDelay
// find saving_ set and share its single write.
void FamilyLookups::scheduleSave() {
  {
    std::lock_guard lock(savingMutex_);
    if (saving_) return;
    saving_ = true;
  }
  schedule(saveDelay, [this] { save(); });
}

void FamilyLookups::save() {
  {
    std::lock_guard lock(savingMutex_);
    // Cleared before the copy is taken. finish remembers a host before it calls scheduleSave, so a
    // host too late for this copy finds the flag down and gets a save of its own; cleared after
    // the copy, that host could be left out of the file.
    saving_ = false;
  }
  // Only the copy is taken under the lock; pruning, encoding and writing happen outside it.
  family::FamilyMemory memory;
  {
    std::lock_guard lock(stateMutex_);
    memory = state_.memory;
  }
  const auto bytes = memory.saved(clock_.now()).encoded();
  if (!bytes) return;
  // A failed write is tried again at the next save.
  writeOwnFile(memoryFileName, *bytes);
}

// Gives the id sent with last-resort routes: the one kept in state while it is current, then the
// one in the file, then a new one.
std::string FamilyLookups::familyID() {
  const Date now = clock_.now();
  {
    std::lock_guard lock(stateMutex_);
    if (state_.familyID && state_.familyIDMadeAt) {
      auto kept = family::FamilyServerID::current(state_.familyID, state_.familyIDMadeAt, now);
      // If the kept id is due for replacement, the new one made here is discarded and the file is
      // consulted first.
      if (!kept.isNew) return kept.id;
    }
  }
  // The file is read and written outside the state lock, which the per-flow path takes; only
  // the queue gets here, one call at a time.
  std::optional<std::string> stored;
  // The id file holds no date of its own; its modification time serves as the day the id was made.
  std::optional<Date> madeAt;
  if (const auto bytes = readOwnFile(idFileName, kMaxIDFileBytes)) {
    stored = trimmed(platform::toString(*bytes));
    // Without a date the id is replaced.
    const auto status = platform::fs::statNoFollow(folder_ / idFileName).valueOr(std::nullopt);
    if (status && status->type == platform::fs::FileType::regular) madeAt = status->modified;
  }
  auto current = family::FamilyServerID::current(stored, madeAt, now);
  // A new id is used even when it cannot be stored.
  if (current.isNew) writeOwnFile(idFileName, platform::toBytes(current.id));

  std::lock_guard lock(stateMutex_);
  state_.familyID = current.id;
  // An id read from the file keeps the file's date, so its age goes on counting across restarts
  // and does not begin again at each start.
  state_.familyIDMadeAt = current.isNew ? now : madeAt.value_or(now);
  return current.id;
}

void FamilyLookups::loadMemory() {
  // A missing, refused or undecodable file leaves the memory empty.
  const auto bytes = readOwnFile(memoryFileName, kMaxMemoryFileBytes);
  if (!bytes) return;
  auto memory = family::FamilyMemory::decode(*bytes);
  if (!memory) return;
  std::lock_guard lock(stateMutex_);
  state_.memory = std::move(*memory);
}

// Run before every read and write of the family files, so a folder whose owner or mode has changed
// since the last time is noticed. With create false a missing folder is an ordinary case and is
// not logged.
bool FamilyLookups::folderUsable(bool create) {
  namespace fs = platform::fs;
  // Two levels of result: an error means the folder could not be examined, and a success holding
  // nothing means it does not exist.
  auto found = fs::statNoFollow(folder_);
  if (found && !*found) {
    if (!create) return false;
    try {
      fs::createFolder(folder_, {.mode = 0700});
    } catch (const fs::FsError& error) {
      refused(folder_.string(), fs::fsErrorKindName(error.kind()));
      return false;
    }
    // Examined again, so a folder just created has to pass the same tests as one found in place.
    found = fs::statNoFollow(folder_);
  }
  if (!found) {
    refused(folder_.string(), fs::fsErrorKindName(found.error().kind()));
    return false;
  }
  const auto& status = *found;
  // Links are not followed, so a link to a folder is refused here too.
  if (!status || status->type != fs::FileType::directory) {
    refused(folder_.string(), "not a folder");
    return false;
  }
  if (status->owner != ::geteuid()) {
    refused(folder_.string(), "owned by another user");
    return false;
  }
  // Any permission for group or others is refused: 0700 leaves nothing, while 0750 leaves 0050.
  if ((status->mode & (S_IRWXG | S_IRWXO)) != 0) {
    refused(folder_.string(), "open to other users");
    return false;
  }
  return true;
}

// Logged once in the life of the service, whatever the reason, as each read or write would
// otherwise repeat it. A later refusal for another reason is therefore silent.
void FamilyLookups::refused(std::string_view what, std::string_view why) {
  {
    std::lock_guard lock(refusalMutex_);
    if (refusalLogged_) return;
    refusalLogged_ = true;
  }
  logger_.error("family files not used: %{public}s is %{public}s",
                {platform::logPublic(what), platform::logPublic(why)});
}

std::optional<platform::Bytes> FamilyLookups::readOwnFile(std::string_view name,
                                                          std::size_t maxSize) {
  if (!folderUsable(false)) return std::nullopt;
  const auto path = folder_ / name;
  // Stricter about writing than reading: a file of mode 0644 is accepted, while 0664 has the group
  // write bit and is refused.
  auto bytes = platform::fs::readFileIfPresent(
      path, {.owner = ::geteuid(), .forbiddenModeBits = S_IWGRP | S_IWOTH, .maxSize = maxSize});
  if (bytes) return std::move(bytes).value();
  logger_.notice("family file %{public}s ignored: %{public}s",
                 {platform::logPublic(std::string(name)),
                  platform::logPublic(platform::fs::fsErrorKindName(bytes.error().kind()))});
  return std::nullopt;
}

// Both save and familyID ignore the result, since the values in memory stay in use when a write
// fails.
bool FamilyLookups::writeOwnFile(std::string_view name, platform::ByteView bytes) {
  if (!folderUsable(true)) return false;
  try {
    platform::fs::writeFileAtomically(folder_ / name, bytes, {.mode = 0600});
    return true;
  } catch (const platform::fs::FsError& error) {
    logger_.debug("family file %{public}s not written: %{public}s",
                  {platform::logPublic(std::string(name)),
                   platform::logPublic(platform::fs::fsErrorKindName(error.kind()))});
    return false;
  }
}

}  // namespace netext::dns
