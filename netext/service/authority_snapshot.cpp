#include <algorithm>
#include <map>
#include <set>

#include "netext/service/authority.hpp"

namespace netext::service {

namespace {

using Kind = MacPolicy::PolicyDocument::AppRule::Kind;

std::set<int> minutesOf(const MacPolicy::MinuteSet& set) {
  std::set<int> out;
  for (const auto minute : set.sorted()) out.insert(static_cast<int>(minute));
  return out;
}

int limitOf(const std::optional<std::int64_t>& minutes) {
  // Limits are minutes of a day; anything beyond an int is no limit a day can reach.
  const auto value = minutes.value_or(0);
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, 1'000'000));
}

}  // namespace

provider::ProviderSnapshot Authority::makeSnapshot(
    const MacPolicy::PolicyDocument& policy, std::shared_ptr<const rules::BundleHostIndex> bundle,
    bool peek, const std::optional<std::string>& ownTeamID) {
  std::map<std::string, std::set<int>> siteClosedAt;
  std::map<std::string, int> limitSites;
  std::set<std::string, std::less<>> governed;
  for (const auto& site : policy.sites) {
    if (const auto closed = site.closedMinutes()) {
      auto& minutes = siteClosedAt[site.host];
      minutes.merge(minutesOf(*closed));
    }
    // The first rule for a host governs it, as everywhere the policy is read
    // (PolicyDocument::siteRule): a limit after another rule for the same host is no limit.
    if (!governed.insert(site.host).second) continue;
    if (site.kind == Kind::limit) limitSites.emplace(site.host, limitOf(site.limitMinutes));
  }
  provider::ProviderSnapshot snapshot{
      .rules = rules::FilterRules::withIndexedBundle(std::move(bundle),
                                                     {.adultBlockerOn = policy.blocker.adult,
                                                      .safeSearchOn = policy.blocker.safeSearch,
                                                      .youTubeStrict = policy.blocker.youTubeStrict,
                                                      .tiktok = policy.video.tiktok,
                                                      .yourSites = policy.lists.sites,
                                                      .yourAllowed = policy.lists.allow,
                                                      .siteClosedAt = siteClosedAt,
                                                      .limitSites = limitSites}),
      .apps = {},
      .peek = peek,
      .safeDNS = policy.blocker.safeDNS};

  auto& apps = snapshot.apps;
  verdict::AppNetworkRules::SigningIDs denied;
  verdict::AppNetworkRules::ClosedMinutes closedAt;
  for (const auto& app : policy.apps) {
    if (app.kind == Kind::always) denied.insert(app.bundleID);
    if (app.kind == Kind::allowedAt || app.kind == Kind::blockedAt) {
      if (const auto closed = app.closedMinutes()) closedAt[app.bundleID].merge(minutesOf(*closed));
    }
  }
  // Built once per policy and shared by every snapshot taken from this one.
  apps.deniedSigningIDs = std::move(denied);
  apps.closedAt = std::move(closedAt);
  apps.ownSigningPrefix = ownSigningPrefix;
  apps.ownTeamID = ownTeamID;
  apps.minute = 0;
  apps.blocksOtherBrowsers = policy.workarounds.newBrowsers;
  apps.blocksVPNApps = policy.workarounds.vpnApps;
  return snapshot;
}

provider::ProviderSnapshot Authority::buildSnapshot(const MacPolicy::PolicyDocument& policy,
                                                    const rules::RuleBundle* bundle, bool peek) {
  // Runs under the state lock, always for the bundle in force: the bundle is indexed once and
  // the index reused for every policy change until the bundle changes.
  if (bundle == nullptr) {
    index_.reset();
  } else if (!index_ || &index_->bundle() != bundle) {
    index_ = state_.bundle.get() == bundle
                 ? std::make_shared<const rules::BundleHostIndex>(state_.bundle)
                 : nullptr;
  }
  return makeSnapshot(policy, index_, peek, settings_.teamID);
}

SnapshotMaker Authority::snapshotMaker() {
  return [this](const MacPolicy::PolicyDocument& policy, const rules::RuleBundle* bundle,
                bool peek) { return buildSnapshot(policy, bundle, peek); };
}

provider::ProviderSnapshot Authority::providerSnapshot() {
  const auto now = clock_->now();
  return takeSnapshot(now, settings_.calendar.minuteOfDay(now).value_or(0), nullptr);
}

std::shared_ptr<const provider::ProviderSnapshot> Authority::keptSnapshot(
    provider::SnapshotKeep& keep) {
  const auto now = clock_->now();
  const int minute = settings_.calendar.minuteOfDay(now).value_or(0);
  // A change is counted under the state lock before it is made, so a count seen here that
  // equals the kept one means no change began since the kept snapshot was copied.
  if (keep.holds(changes_.load(std::memory_order_acquire), minute, now)) return keep.snapshot;
  keep.snapshot =
      std::make_shared<const provider::ProviderSnapshot>(takeSnapshot(now, minute, &keep));
  keep.minute = minute;
  keep.from = now;
  return keep.snapshot;
}

provider::ProviderSnapshot Authority::takeSnapshot(platform::Date now, int minute,
                                                   provider::SnapshotKeep* keep) {
  std::optional<provider::ProviderSnapshot> copy;
  bool safeMode = false;
  {
    std::lock_guard guard(stateLock_);
    copy.emplace(state_.snapshot);
    auto& snapshot = *copy;
    safeMode = state_.crashLoop.inSafeMode(now);
    if (state_.policy.browsers.requireMarvane) snapshot.apps.doors = state_.doors;
    if (!state_.rests.isEmpty()) {
      snapshot.rules.setResting(state_.rests.resting(now, snapshot.rules.limitSites()));
    }
    if (keep != nullptr) {
      keep->generation = changes_.load(std::memory_order_relaxed);
      keep->until = keptUntil(state_, now);
    }
  }
  auto& snapshot = *copy;
  snapshot.rules.setMinute(minute);
  snapshot.apps.minute = minute;
  snapshot.peek = !safeMode;
  snapshot.tellsBlocks = subscribers_.anyLive();
  return std::move(snapshot);
}

platform::Date Authority::keptUntil(const AuthorityState& state, platform::Date now) {
  // What changes with time alone: safe mode ends, rests end; and a block listener whose
  // connection went away is noticed only when the snapshot is taken again.
  auto until = now.adding(keptSeconds);
  const auto before = [&](platform::Date end) {
    if (now < end && end < until) until = end;
  };
  if (const auto safeUntil = state.crashLoop.safeUntil()) before(*safeUntil);
  for (const auto& [host, rest] : state.rests.hosts()) before(rest.until);
  return until;
}

}  // namespace netext::service
