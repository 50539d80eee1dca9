#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "netext/rules/block_reason.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/verdict/app_network_rules.hpp"
#include "platform/core/date.hpp"

namespace netext::provider {

// What a provider judges one DNS query or one flow by: a copy of the enforced state, taken
// under the owner's state lock and valid after it is released, so a change made meanwhile never
// reaches a judgement under way.
struct ProviderSnapshot {
  rules::FilterRules rules;
  verdict::AppNetworkRules apps;
  // Whether the content filter may read the first bytes of flows (false in safe mode).
  bool peek = true;
  // The policy's safe-DNS switch.
  bool safeDNS = false;
  // Whether an agent listens for block events. Which app asked for a blocked name matters only
  // for telling it, so without a listener the DNS proxy does not look the asker up.
  bool tellsBlocks = true;
};

// A snapshot one thread keeps for the queries it judges, so that it does not take the owner's
// state lock for every query, with what tells whether it still holds: it was taken at the
// owner's present count of changes, in the present minute of the local day, and the time lies in
// [from, until). Touched by its own thread only; filled by ProviderAuthority::keptSnapshot.
struct SnapshotKeep {
  std::shared_ptr<const ProviderSnapshot> snapshot;
  std::uint64_t generation = 0;
  int minute = -1;
  platform::Date from;
  platform::Date until;

  bool holds(std::uint64_t changes, int atMinute, platform::Date now) const noexcept {
    return snapshot && generation == changes && minute == atMinute && from <= now && now < until;
  }
};

// The operations the DNS proxy and the content filter use of the extension's single owner of
// the enforced state. The owner implements it; the providers are built with a reference to it,
// so tests drive them with a fake.
class ProviderAuthority {
 public:
  virtual ~ProviderAuthority() = default;

  // The snapshot for the present minute of the local day: the rules' and apps' minute set,
  // resting sites and browser doors filled in, `peek` false while safe mode lasts. Takes and
  // releases the state lock itself; never fails.
  virtual ProviderSnapshot providerSnapshot() = 0;

  // The same snapshot, kept in `keep` by the calling thread and taken again only when it no
  // longer holds: the owner's state changed, the minute turned, a rest or safe mode ended, or at
  // most a second passed (after which a block listener that went away is no longer counted). The
  // shared snapshot is the calling thread's own, so passing it on costs no shared count. This
  // default takes a fresh snapshot every time.
  virtual std::shared_ptr<const ProviderSnapshot> keptSnapshot(SnapshotKeep& keep) {
    keep.snapshot = std::make_shared<const ProviderSnapshot>(providerSnapshot());
    return keep.snapshot;
  }

  // One block. Counted by reason; a block from a browser is also told to the agent, at most
  // once a second for the same host. The caller holds no lock. The host is copied only when
  // the block is told.
  virtual void recordBlock(rules::BlockReason reason, bool fromBrowser,
                           std::optional<std::string_view> host) = 0;

  // Runs `work` with the part of the address map that holds `address` (a HostMap::key), under
  // that part's own lock (not the state lock, so teaching it never waits on a snapshot): the DNS
  // proxy teaches it, the content filter reads it. The owner may keep the map in parts by
  // address, so that threads teaching different addresses seldom wait on one another; the work
  // is to touch that address only. It must be short and must not take another lock.
  virtual void withHostMap(std::string_view address,
                           const std::function<void(rules::HostMap&)>& work) = 0;

  // The DNS proxy started or stopped (with the system's stop reason): noted in the state and
  // in the health ledger's dns layer.
  virtual void dnsProxyStarted() = 0;
  virtual void dnsProxyStopped(long reason) = 0;

  // The content filter started or stopped: noted in the state, in the marker file of an
  // unclean stop, and in the health ledger's net layer.
  virtual void filterStarted() = 0;
  virtual void filterStopped(long reason) = 0;

  // Adds one to a named count of the block summary (for example "sharedForBlockedApp").
  virtual void countInSummary(std::string_view name) = 0;
};

}  // namespace netext::provider
