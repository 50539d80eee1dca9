/*
 * Sets up the enforced state at start and then serves the providers, the heartbeat sender and the
 * time keeper from it. The constructor loads the state, notes the findings as heartbeat events,
 * restores the time anchor and ends with the crash-loop guard. Calls that touch state_ hold
 * stateLock_ and leave the judging to LayerHealth, StateRules and BlockEvents. Heartbeat events
 * may be noted inside that lock and then take linkLock_, so the order is state lock first, link
 * lock second; taking them the other way round could deadlock. Until attach links the sender,
 * events wait in Events.
 */
#include "netext/service/authority.hpp"

#include <utility>

#include "lib/ipc/ipc_message.hpp"
#include "lib/policy/continuous_clock_source.hpp"
#include "netext/service/authority_state_load.hpp"
#include "netext/service/authority_state_rules.hpp"
#include "netext/service/clock_jump.hpp"

namespace netext::service {

// Heartbeat events noted with the state lock held (a clock jump, the start's findings): handed
// to the sender at once when it is linked, kept until it is otherwise.
class Authority::Events final : public HeartbeatEvents {
 public:
  explicit Events(Authority& owner) : owner_(owner) {}

  // The sender is called with linkLock_ held, so its record must return quickly and must not come
  // back to the Authority for the link or the state.
  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override {
    std::lock_guard guard(owner_.linkLock_);
    if (owner_.heartbeat_ != nullptr) {
      owner_.heartbeat_->record(std::move(kind), at, std::move(detail));
    } else {
      pending_.push_back({std::move(kind), at, std::move(detail)});
    }
  }

  // With the link lock held.
  std::vector<MacHealth::Heartbeat::Event> takePending() { return std::exchange(pending_, {}); }

 private:
  Authority& owner_;
  // Guarded by the owner's linkLock_, like the heartbeat pointer, so that an event is either kept
  // here before linking or handed over after it.
  std::vector<MacHealth::Heartbeat::Event> pending_;
};

// Members are initialised in the order the header declares them, so adoption_ can use files_,
// settings_ and log_, while the arguments have been moved from. Events gets a reference to an
// Authority still being built and must do no more than store it, since linkLock_ is declared after
// it.
Authority::Authority(Dependencies dependencies, Settings settings)
    : files_(dependencies.files),
      clock_(std::move(dependencies.clock)),
      log_(std::move(dependencies.authorityLog)),
      summary_(dependencies.summary),
      notifier_(dependencies.notifier),
      probes_(std::move(dependencies.probes)),
      settings_(std::move(settings)),
      state_(std::make_shared<MacPolicy::PlatformClockSource>(clock_)),
      adoption_(files_, settings_.ruleKeys, log_),
      events_(std::make_unique<Events>(*this)) {
  // A folder that cannot be made leaves reads finding nothing and writes failing.
  auto prepared = files_.prepare();
  // Declared outside the lock's scope so that its events can be recorded after the state lock is
  // released.
  StateLoadReport report;
  {
    std::lock_guard guard(stateLock_);
    report = loadState(state_, files_,
                       {clock_->now(), settings_.ruleKeys, settings_.baseline, snapshotMaker(),
                        std::move(prepared.refusal)},
                       log_);
  }
  for (auto& event : report.events) {
    events_->record(std::move(event.kind), event.at, std::move(event.detail));
  }
  // usageLock_ is not needed yet, as no other thread can know this object during construction.
  // Without a file usage_ keeps its empty start.
  if (const auto kept = files_.read(keptUsageFile)) usage_ = KeptUsage::decode(*kept);
  if (const auto anchor = StateRules::readTimeAnchor(files_)) {
    std::lock_guard guard(stateLock_);
    StateRules::restoreTimeAnchor(state_, *anchor, log_);
  }
  // Held to the end of the constructor, because startCrashLoopGuard changes state_ without
  // locking. Both calls get the same time.
  std::lock_guard guard(stateLock_);
  const auto now = clock_->now();
  startCrashLoopGuard(now);
  logStartupSummary(state_, now, log_);
}

// The listener is moved out under the lock and invalidated after it, so nothing that invalidation
// sets off runs with listenerLock_ held.
Authority::~Authority() {
  std::shared_ptr<platform::xpc::Listener> listener;
  {
    std::lock_guard guard(listenerLock_);
    listener = std::move(listener_);
  }
  if (listener) listener->invalidate();
}

// Needs the state lock held. The order matters: earlier starts are loaded first, then the marker
// is looked for, and only then written anew; written earlier, it would make every start look like
// one after a crash.
void Authority::startCrashLoopGuard(platform::Date now) {
  if (const auto bytes = files_.read(startsFile)) {
    // Bytes that do not decode count as no history, and the guard begins afresh.
    state_.crashLoop = MacIPC::IPCMessage::decode<MacHealth::CrashLoopGuard>(*bytes).value_or(
        MacHealth::CrashLoopGuard{});
  }
  if (std::filesystem::exists(files_.path(runningMarker))) {
    state_.crashLoop.started(now);
    // A failed write leaves the guard in force for this run only.
    files_.write(startsFile, MacIPC::IPCMessage::encode(state_.crashLoop));
  }
  // The file is empty because only its existence is read.
  files_.write(runningMarker, platform::Bytes{});
}

void Authority::attach(AuthorityHeartbeat& heartbeat,
                       std::function<void(std::string after)> recheck) {
  std::vector<MacHealth::Heartbeat::Event> pending;
  {
    std::lock_guard guard(linkLock_);
    heartbeat_ = &heartbeat;
    recheck_ = std::move(recheck);
    // Taken in the same locked section that sets heartbeat_, so no event can slip in between and
    // stay behind in the waiting list.
    pending = events_->takePending();
  }
  for (auto& event : pending) heartbeat.record(std::move(event.kind), event.at, event.detail);
}

void Authority::noteEvent(const MacHealth::Heartbeat::Event& event) {
  events_->record(event.kind, event.at, event.detail);
}

// Null until attach has run. The caller uses the pointer after the lock is released, so the linked
// heartbeat must live as long as such calls can come.
AuthorityHeartbeat* Authority::heartbeatLink() const {
  std::lock_guard guard(linkLock_);
  return heartbeat_;
}

void Authority::recheck(const std::string& after) {
  std::function<void(std::string)> recheck;
  {
    std::lock_guard guard(linkLock_);
    recheck = recheck_;
  }
  // Called on a copy with no lock held, so the callback may itself call the Authority. Before
  // attach it is empty and nothing happens.
  if (recheck) recheck(after);
}

void Authority::withState(const std::function<void(AuthorityState&)>& work) {
  std::lock_guard guard(stateLock_);
  // Any work may change what a snapshot holds: every kept snapshot is taken again.
  changes_.fetch_add(1, std::memory_order_release);
  // stateLock_ is not recursive: work that called a locking method of the Authority would wait for
  // itself.
  work(state_);
}

void Authority::keepListener(std::shared_ptr<platform::xpc::Listener> listener) {
  std::lock_guard guard(listenerLock_);
  listener_ = std::move(listener);
}

std::function<platform::Date()> Authority::wallClock() const {
  // Captures its own share of the clock rather than this, so the function stays usable apart from
  // the Authority.
  return [clock = clock_] { return clock->now(); };
}

std::string Authority::applicationIdentifier() const {
  constexpr std::string_view suffix = ".net";
  const std::string& identifier = settings_.bundleIdentifier.empty()
                                      ? std::string(defaultBundleIdentifier)
                                      : settings_.bundleIdentifier;
  // "in.corvella.marvane.mac.net" gives "in.corvella.marvane.mac". The strict comparison keeps a
  // bare ".net" whole instead of returning an empty identifier.
  if (identifier.size() > suffix.size() && identifier.ends_with(suffix)) {
    return identifier.substr(0, identifier.size() - suffix.size());
  }
  return identifier;
}

// The providers.

void Authority::withHostMap(std::string_view address,
                            const std::function<void(rules::HostMap&)>& work) {
  hostMap_.with(address, work);
}

void Authority::dnsProxyStarted() {
  std::lock_guard guard(stateLock_);
  LayerHealth::dnsProxyStarted(state_, clock_->now(), probes_);
}

void Authority::dnsProxyStopped(long reason) {
  std::lock_guard guard(stateLock_);
  LayerHealth::dnsProxyStopped(state_, reason, clock_->now(), probes_);
}

// The marker is written again here because an earlier filterStopped in the same process removes
// the one from the constructor.
void Authority::filterStarted() {
  std::lock_guard guard(stateLock_);
  // Found at the next start, the marker counts that start as one after an unclean end.
  files_.write(runningMarker, platform::Bytes{});
  LayerHealth::filterStarted(state_, clock_->now(), probes_);
}

void Authority::filterStopped(long reason) {
  std::lock_guard guard(stateLock_);
  files_.remove(runningMarker);
  LayerHealth::filterStopped(state_, reason, clock_->now());
}

void Authority::endedCleanly() {
  std::lock_guard guard(stateLock_);
  files_.remove(runningMarker);
}

void Authority::countInSummary(std::string_view name) { summary_.add(name); }

// Each block is counted in the summary, but subscribers hear only of browser blocks that pass
// shouldTell. The message is encoded and sent after the state lock is released, with the same time
// that was used for the decision.
void Authority::recordBlock(rules::BlockReason reason, bool fromBrowser,
                            std::optional<std::string_view> host) {
  const auto word = platform::rawValue(reason);
  summary_.add(reason);
  // A browser running without the extension behind a shut door is not news to the agent.
  if (reason == rules::BlockReason::needsMarvane || !fromBrowser) return;
  const auto now = clock_->now();
  {
    std::lock_guard guard(stateLock_);
    if (!BlockEvents::shouldTell(state_, now, host)) return;
  }
  const auto event = MacIPC::IPCMessage::encode(MacIPC::IPCMessage::BlockEvent{
      std::string(word), true, now, host ? std::optional<std::string>(*host) : std::nullopt});
  subscribers_.tell(event);
}

// The heartbeat sender and the time keeper.

HeartbeatFacts Authority::heartbeatFacts() {
  // Read before locking, so the state lock is not held for this lookup.
  const auto boot = bootSessionID(*clock_);
  std::lock_guard guard(stateLock_);
  return LayerHealth::heartbeatFacts(state_, wallClock(), probes_, boot);
}

bool Authority::filterRunning() {
  std::lock_guard guard(stateLock_);
  return state_.filterRunning;
}

void Authority::adoptServerTime(platform::Date serverTime, std::optional<std::string> kid,
                                double roundTrip) {
  std::lock_guard guard(stateLock_);
  const auto result = StateRules::adoptServerTime(state_, serverTime, kid, roundTrip, log_);
  // Written while the state lock is held, so anchor files land in the order in which the times
  // were adopted.
  if (result.anchorFile) files_.apply({*result.anchorFile});
  // Runs after the adoption, to judge the clock as just updated. The qualified name picks the free
  // function: the member of the same name would lock stateLock_ a second time.
  netext::service::checkClockJump(state_.clock, state_.wallClockOff, "reading", clock_->now(), log_,
                                  *events_);
}

void Authority::setTimeProblem(MacPolicy::TimeProblem problem) {
  std::lock_guard guard(stateLock_);
  state_.timeProblem = problem;
}

void Authority::checkClockJump(std::string_view occasion) {
  std::lock_guard guard(stateLock_);
  netext::service::checkClockJump(state_.clock, state_.wallClockOff, occasion, clock_->now(), log_,
                                  *events_);
}

MacHealth::LayerState Authority::filterLayerState() {
  std::lock_guard guard(stateLock_);
  return LayerHealth::filterLayerState(state_, clock_->now(), probes_);
}

MacHealth::LayerState Authority::dnsLayerState() {
  std::lock_guard guard(stateLock_);
  return LayerHealth::dnsLayerState(state_, probes_);
}

}  // namespace netext::service
