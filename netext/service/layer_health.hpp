#pragma once

// How the extension's owner turns its state into the health of the two layers it answers for,
// `net` (the content filter) and `dns` (the DNS proxy), and what it records when the providers
// start or stop. Every function here runs with the state lock held; the probes each take their
// own leaf lock for one read.

#include <functional>
#include <string>

#include "lib/health/clock_reading.hpp"
#include "lib/health/layer_state.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "platform/core/date.hpp"

namespace netext::service {

// The reads the layer states need of the DNS side. Each may be empty (then it reads false).
struct LayerProbes {
  // The safe-DNS upstream has failed three times in a row (SafeDNSUpstream::isFailing).
  std::function<bool()> safeDNSFailing;
  // Family checks have failed for their whole grace period (FamilyService::isUnavailable).
  std::function<bool()> familyUnavailable;
};

namespace LayerHealth {

inline constexpr std::string_view crashLoop = "crash_loop";
inline constexpr std::string_view familyCheckUnavailable = "family_check_unavailable";
inline constexpr std::string_view dnsProxyStep = "dns_proxy";
inline constexpr std::string_view safeDNSUnreachable = "safe_dns_unreachable";

// The net layer at `now`, first match wins: the recorded state while the filter is not running
// (so a stop's `lost` stays); degraded "crash_loop" in safe mode; degraded with the first
// standing reason; on with the adult blocker off; degraded "family_check_unavailable" while
// family checks fail; else on.
MacHealth::LayerState filterLayerState(const AuthorityState& state, platform::Date now,
                                       const LayerProbes& probes);

// The dns layer. A running proxy is on (degraded while safe DNS is on and its resolvers fail);
// before its first report and after a stop it matters only while safe search or safe DNS is on.
MacHealth::LayerState dnsLayerState(const AuthorityState& state, const LayerProbes& probes);

// Records net then dns in the ledger, each at its own reading of the wall clock.
void recordLayers(AuthorityState& state, const std::function<platform::Date()>& now,
                  const LayerProbes& probes);

// The content filter started: running, and net recorded from the derivation.
void filterStarted(AuthorityState& state, platform::Date now, const LayerProbes& probes);
// The content filter stopped: not running, net recorded lost "stopped_" + the reason.
void filterStopped(AuthorityState& state, long reason, platform::Date now);
// The DNS proxy started or stopped (with the system's reason): noted and dns recorded.
void dnsProxyStarted(AuthorityState& state, platform::Date now, const LayerProbes& probes);
void dnsProxyStopped(AuthorityState& state, long reason, platform::Date now,
                     const LayerProbes& probes);

// The trusted clock as the health answer shows it.
MacHealth::ClockReading clockReading(const AuthorityState& state);

// The facts of one heartbeat: records both layers first, then reads the state.
HeartbeatFacts heartbeatFacts(AuthorityState& state, const std::function<platform::Date()>& now,
                              const LayerProbes& probes, std::string bootSession);

}  // namespace LayerHealth
}  // namespace netext::service
