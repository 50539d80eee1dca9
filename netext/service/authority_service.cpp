/*
 * Answers the requests clients make of the network extension: policy, health, proposals, rule
 * adoption, heartbeat, doors, resting sites and day usage. In the methods that decode their
 * argument here, input that does not decode gets a zero count or a refusal. Changes to the state
 * go through withState, and what follows from them, such as recheck or a log line, works on values
 * copied out of it. Day usage has its own lock, taken after the state lock is released, so the two
 * are not nested here.
 */
#include <algorithm>
#include <set>

#include "lib/health/bundle_build.hpp"
#include "lib/health/heartbeat_credentials.hpp"
#include "lib/health/tamper_event.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/policy/ratchet.hpp"
#include "netext/service/authority.hpp"
#include "netext/service/peer_text.hpp"
#include "netext/service/proposal.hpp"
#include "netext/verdict/browser_doors.hpp"

// The bodies of the service's methods. Each takes the state lock once, only to read or change
// the state and copy out what its reply needs; the reply is coded, logs are written and other
// components are called after the lock is released.

namespace netext::service {

namespace {

using platform::Bytes;
using platform::logPublic;
using platform::json::Json;

// The reply {"taken": n}. A zero answers undecodable input as well as input of which nothing was
// taken, so the caller cannot tell the two apart.
Bytes taken(std::size_t count) {
  return platform::json::encode(Json::object({{"taken", static_cast<std::int64_t>(count)}}));
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& word : words) {
    if (!out.empty()) out += ",";
    out += word;
  }
  return out;
}

}  // namespace

// 0 stands both for a missing version and for one that yields no build number.
std::int64_t Authority::buildNumber(const std::optional<std::string>& version) {
  return version ? MacHealth::buildNumber(*version).value_or(0) : 0;
}

Bytes Authority::hello() const {
  return MacIPC::IPCMessage::encode(MacIPC::IPCMessage::Hello{
      MacIPC::IPCVersion::current, "net", buildNumber(settings_.bundleVersion)});
}

Bytes Authority::policyForClients() {
  std::optional<MacPolicy::PolicyDocument> copy;
  // The reply dereferences the copy unchecked, which relies on withState running its work before
  // it returns.
  withState([&](AuthorityState& state) { copy = state.policy.forClients(); });
  return MacIPC::IPCMessage::encode(*copy);
}

Bytes Authority::propose(platform::ByteView proposal) {
  // The callbacks and the files pointer borrow this object, so they must not outlive it. The
  // snapshot maker reads the state and the bundle index without locking, so it may be called only
  // from inside the work given to withState.
  ProposalServices services{
      [this](const std::function<void(AuthorityState&)>& work) { withState(work); },
      &files_,
      clock_.get(),
      settings_.signingKeys,
      snapshotMaker(),
      log_,
      [this](const HeartbeatNotes& notes) {
        for (const auto& event : notes.events) noteEvent(event);
        // An unset mark means there is nothing to say about removal; a mark of false is still
        // passed on.
        if (notes.removal) {
          if (auto* link = heartbeatLink()) link->removal(*notes.removal);
        }
      },
      [this] { afterPolicyChange(); }};
  return netext::service::propose(proposal, services);
}

// Handed to propose as a callback. The recheck is called before clients are notified, so it does
// not wait on their new requests.
void Authority::afterPolicyChange() {
  recheck("a policy change");
  MacIPC::PolicyChange::post(notifier_);
  if (auto* link = heartbeatLink()) link->changed();
}

Bytes Authority::health() {
  MacHealth::HealthLedger ledger;
  {
    std::lock_guard guard(stateLock_);
    // Recording the layers changes the kept ledger, so it comes before the copy; the clock reading
    // and the fields filled in below go into the copy alone.
    LayerHealth::recordLayers(state_, wallClock(), probes_);
    ledger = state_.ledger;
    ledger.clock = LayerHealth::clockReading(state_);
  }
  // The sender is asked once the state lock is free; without a sender the ledger keeps the
  // heartbeat value it was copied with.
  if (auto* link = heartbeatLink()) ledger.heartbeat = link->status();
  ledger.features =
      std::vector<std::string>{std::string(MacHealth::HealthLedger::lockProofs),
                               std::string(MacHealth::HealthLedger::sleepStrict),
                               std::string(MacHealth::HealthLedger::browsingControls)};
  return MacIPC::IPCMessage::encode(ledger);
}

std::int64_t Authority::adoptRules(Bytes bundle) {
  // Adoption gets its access to the state as callbacks. The index is rebuilt only when the bundle
  // passed to the snapshot maker is the one already in the state, so the state's bundle has to be
  // set first.
  return adoption_.adopt(
      std::move(bundle),
      [this](const std::function<void(AuthorityState&)>& work) { withState(work); },
      snapshotMaker(), [this](const std::string& after) { recheck(after); });
}

bool Authority::subscribe(const std::shared_ptr<platform::xpc::Connection>& connection) {
  if (!connection) return false;
  // The listener is registered before the count goes up. In the other order a snapshot could be
  // taken in between, find no live listener and be kept under the new count, leaving this listener
  // untold.
  subscribers_.subscribe(connection);
  // Kept snapshots are taken again, so the listener hears of the very next block.
  changes_.fetch_add(1, std::memory_order_release);
  return true;
}

// Malformed credentials and a missing sender give the same outcome. Otherwise the sender decides,
// told whether a lock holds at this moment.
Bytes Authority::setHeartbeat(platform::ByteView argument) {
  using Change = MacHealth::HeartbeatCredentials::Change;
  const auto outcome = [](Change change) {
    return platform::json::encode(
        Json::object({{"outcome", std::string(platform::rawValue(change))}}));
  };
  std::optional<MacHealth::HeartbeatCredentials> credentials;
  if (auto parsed = platform::json::tryParse(argument)) {
    // The parsed text holds the token: wiped on every path out of this block.
    const MacHealth::TokenWipe wipe(*parsed);
    credentials = platform::json::tryDecode<MacHealth::HeartbeatCredentials>(*parsed);
  }
  if (!credentials) return outcome(Change::refuseMalformed);
  bool holds = false;
  withState([&](AuthorityState& state) {
    // Judged by the state's own clock, not by the wall clock.
    holds = MacPolicy::Ratchet::lockHolds(state.policy, state.clock.now());
  });
  auto* link = heartbeatLink();
  // Without a sender nothing could keep the credentials.
  return outcome(link ? link->take(*credentials, holds) : Change::refuseMalformed);
}

Bytes Authority::report(platform::ByteView argument) {
  auto events =
      MacIPC::IPCMessage::decode<std::vector<MacHealth::Heartbeat::Event>>(argument).value_or(
          std::vector<MacHealth::Heartbeat::Event>{});
  // Undecodable input has become an empty list by now, so both end here without a log line.
  if (events.empty()) return taken(0);
  std::vector<std::string> kinds;
  for (auto& event : events) {
    // Kinds are cleaned before they are collected, because the log shows them as public text. They
    // are copied since the events themselves are moved to the sender below.
    event.kind = PeerText::clean(event.kind, PeerText::wordLimit);
    if (event.detail) event.detail = PeerText::clean(*event.detail, PeerText::detailLimit);
    kinds.push_back(event.kind);
  }
  log_.notice("heartbeat: told %{public}s", {logPublic(joined(kinds))});
  auto* link = heartbeatLink();
  // Only what the sender queued is answered as taken, so the reporter keeps the rest.
  return taken(link ? link->told(std::move(events)) : 0);
}

// The list replaces the user's earlier one instead of adding to it: after {a, b}, a call with {b}
// leaves only b shut, and an empty list removes the user's entry. Names that are not door names
// are dropped silently. Doors are kept per user, so a call without a uid changes nothing.
Bytes Authority::setDoors(std::optional<std::uint32_t> uid, platform::ByteView argument) {
  if (!uid) return taken(0);
  const auto doors = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::Doors>(argument);
  if (!doors) return taken(0);
  std::set<std::string> shut;
  for (const auto& name : doors->shut) {
    if (verdict::BrowserDoors::isDoorName(name)) shut.insert(name);
  }
  bool changed = false;
  std::size_t count = 0;
  withState([&](AuthorityState& state) {
    auto& table = state.doors.shut;
    const auto found = table.find(*uid);
    // A copy, because the entry is overwritten or erased before the comparison. No entry reads as
    // an empty set, so clearing doors that were never shut is no change.
    const std::set<std::string> old =
        found == table.end() ? std::set<std::string>{} : found->second;
    if (shut.empty()) {
      table.erase(*uid);
    } else {
      table[*uid] = shut;
    }
    changed = old != shut;
    // Doors are kept even while the policy does not require them, but are then answered as 0: two
    // shut doors count 2 with the requirement on and 0 with it off. Snapshots carry doors under
    // the same condition.
    count = state.policy.browsers.requireMarvane ? shut.size() : 0;
  });
  if (changed) {
    log_.notice("doors for %{public}u: %{public}s",
                {logPublic(*uid), logPublic(joined({shut.begin(), shut.end()}))});
    recheck("a door");
  }
  return taken(count);
}

// Rests are shared by all users, so they are taken even without a uid; only the usage part needs
// one. The time is read once, so taking and counting judge by the same instant.
Bytes Authority::setResting(std::optional<std::uint32_t> uid, platform::ByteView argument) {
  const auto rest = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::SiteRest>(argument);
  if (!rest) return taken(0);
  const auto now = clock_->now();
  bool changed = false;
  std::size_t resting = 0;
  withState([&](AuthorityState& state) {
    // A reference into the state's snapshot, valid only inside this work.
    const auto& limits = state.snapshot.rules.limitSites();
    changed = state.rests.take(rest->hosts, limits, now, settings_.calendar);
    // Counted after the new hosts are taken, so earlier rests that still run are included.
    resting = state.rests.resting(now, limits).size();
  });
  if (changed) {
    log_.notice("sites resting until midnight: %{public}ld",
                {logPublic(static_cast<long>(resting))});
    recheck("a site's rest");
  }
  MacIPC::IPCMessage::RestTaken answer{static_cast<std::int64_t>(resting)};
  if (uid && rest->usage) answer.usage = keepUsage(*uid, *rest);
  return platform::json::encode(answer);
}

// The caller must have checked that the usage is set; it is dereferenced here unchecked. None
// means the report was not accepted, and the answer then carries no usage.
std::optional<MacIPC::IPCMessage::DayUsage> Authority::keepUsage(
    std::uint32_t uid, const MacIPC::IPCMessage::SiteRest& rest) {
  std::optional<KeptUsage::Taken> taken;
  bool saved = true;
  bool tellReset = false;
  {
    std::lock_guard guard(usageLock_);
    taken = usage_.take(uid, *rest.usage);
    if (!taken) return std::nullopt;
    // Written while the usage lock is held, so the file cannot end up with older totals than a
    // later call wrote. A failed write is logged below, and the totals in memory are still
    // answered.
    if (taken->changed) saved = files_.write(keptUsageFile, usage_.encoded());
    // The insertion succeeds only the first time, so repeated reports for the same user and day do
    // not raise the event again.
    if (taken->dropped || rest.ledgerFailing)
      tellReset = usageResetsTold_.emplace(uid, rest.usage->day).second;
  }
  if (!saved) log_.error("%{public}s not written", {logPublic(std::string(keptUsageFile))});
  if (tellReset) {
    // When both causes apply, the dropped usage names the reason.
    const auto why = taken->dropped ? "lost" : "not kept";
    log_.error("the day's usage of user %{public}u was %{public}s; the kept totals count",
               {logPublic(uid), logPublic(why)});
    noteEvent({std::string(platform::rawValue(MacHealth::TamperEvent::usageReset)), clock_->now(),
               rest.usage->day});
  }
  return taken->kept;
}

}  // namespace netext::service
