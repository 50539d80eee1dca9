#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/crash_loop_guard.hpp"
#include "lib/health/health_ledger.hpp"
#include "lib/policy/continuous_clock_source.hpp"
#include "lib/policy/policy_document.hpp"
#include "lib/policy/ratchet.hpp"
#include "lib/policy/spent_unlocks.hpp"
#include "lib/policy/time_problem.hpp"
#include "lib/policy/trusted_clock.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/rules/rule_bundle.hpp"
#include "netext/rules/site_rests.hpp"
#include "netext/verdict/browser_doors.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::service {

// The marker that the extension does not know whether a lock holds: it came up from policy
// files that could not be read and found no lock copy. It stands until 72 hours of trusted time
// have passed since `since` became trusted.
struct LockUnknown {
  // Seconds of trusted time after which the marker is lifted: the ratchet's 72 hours, the
  // wait any loosening would have had.
  static constexpr double lifetime = MacPolicy::Ratchet::cooldown;

  platform::Date since;
  bool trusted = false;

  bool operator==(const LockUnknown&) const = default;
};

// {"since": milliseconds since 1970, "trusted": flag}; both required.
void to_json(platform::json::Json& out, const LockUnknown& marker);
void from_json(const platform::json::Json& in, LockUnknown& marker);

// Why the filter layer reads degraded since start; cured by a proposal or a rule adoption.
namespace Standing {
inline constexpr std::string_view policyUnreadable = "policy_unreadable";
inline constexpr std::string_view noRules = "no_rules";
}  // namespace Standing

// Builds what the providers judge by from a policy, a bundle (null for none) and the `peek`
// value; supplied by the owner of the state, which knows its own signing identity.
using SnapshotMaker = std::function<provider::ProviderSnapshot(
    const MacPolicy::PolicyDocument&, const rules::RuleBundle*, bool peek)>;

// Everything the network extension enforces and knows, as one value. Its owner keeps it behind
// one lock; every rule that reads or changes it runs with that lock held.
struct AuthorityState {
  // Addresses the DNS proxy remembers for the content filter (its owner keeps that map apart).
  static constexpr std::size_t hostMapCapacity = 50000;

  explicit AuthorityState(std::shared_ptr<const MacPolicy::ContinuousClockSource> clockSource);

  // The snapshot before the first load: no rules, `peek` true, `safeDNS` false.
  static provider::ProviderSnapshot emptySnapshot();

  MacPolicy::PolicyDocument policy;
  std::shared_ptr<const rules::RuleBundle> bundle;
  provider::ProviderSnapshot snapshot = emptySnapshot();
  MacPolicy::TrustedClock clock;
  MacHealth::HealthLedger ledger;
  MacHealth::CrashLoopGuard crashLoop;
  // Reasons in order of appearance; each at most once.
  std::vector<std::string> standing;
  bool filterRunning = false;
  std::optional<bool> dnsProxyRunning;
  std::optional<long> dnsProxyStopReason;
  std::optional<platform::Date> lastToldAt;
  std::optional<std::string> lastToldHost;
  std::optional<MacPolicy::TimeProblem> timeProblem;
  bool wallClockOff = false;
  std::optional<LockUnknown> lockUnknown;
  MacPolicy::SpentUnlocks spent;
  std::optional<std::string> device;
  // Continuous-clock readings of recent wrong lock proofs, oldest first; memory only.
  std::vector<double> proofMisses;
  verdict::BrowserDoors doors;
  rules::SiteRests rests;

  // Adds a standing reason unless it is there already.
  void addStanding(std::string_view reason);
  // Removes every occurrence of a reason.
  void cureStanding(std::string_view reason);
  bool hasStanding(std::string_view reason) const;

  // The bundle's rules version; none without a bundle.
  std::optional<std::uint64_t> rulesVersion() const;
};

}  // namespace netext::service
