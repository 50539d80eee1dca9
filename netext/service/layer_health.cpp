/*
 * Derives the state of the net and dns layers from the authority's state and records it in the
 * ledger. The start and stop functions set the running flags first, because the derivations read
 * them. The ledger is an input as well as the output: a filter that is not running keeps the state
 * last recorded for it. heartbeatFacts refreshes both layers before it copies the ledger.
 */
#include "netext/service/layer_health.hpp"

#include "lib/policy/time_problem.hpp"

namespace netext::service::LayerHealth {

namespace {

using MacHealth::LayerState;
using MacHealth::ProtectionLayer;
using MacHealth::Unavailability;

bool read(const std::function<bool()>& probe) { return probe && probe(); }

bool dnsNeeded(const AuthorityState& state) {
  return state.policy.blocker.safeSearch || state.policy.blocker.safeDNS;
}

}  // namespace

LayerState filterLayerState(const AuthorityState& state, platform::Date now,
                            const LayerProbes& probes) {
  if (!state.filterRunning) return state.ledger.state(ProtectionLayer::net);
  if (state.crashLoop.inSafeMode(now)) return LayerState::degraded(std::string(crashLoop));
  if (!state.standing.empty()) return LayerState::degraded(state.standing.front());
  if (!state.policy.blocker.adult) return LayerState::on();
  // Asked last, so the probe runs only when the state itself has not settled the answer.
  if (read(probes.familyUnavailable)) {
    return LayerState::degraded(std::string(familyCheckUnavailable));
  }
  return LayerState::on();
}

LayerState dnsLayerState(const AuthorityState& state, const LayerProbes& probes) {
  const bool needed = dnsNeeded(state);
  const auto off = LayerState::unavailable(Unavailability::off);
  // dnsProxyRunning has three values: empty before any report, then true or false.
  if (!state.dnsProxyRunning)
    return needed ? LayerState::settingUp(std::string(dnsProxyStep)) : off;
  if (*state.dnsProxyRunning) {
    if (state.policy.blocker.safeDNS && read(probes.safeDNSFailing)) {
      return LayerState::degraded(std::string(safeDNSUnreachable));
    }
    // The running proxy answers every query by the policy and the bundle (adult names, the
    // user's sites), whether or not safe search or safe DNS are asked for.
    return LayerState::on();
  }
  if (!needed) return off;
  // With no stop reason noted the text ends in 0: "dns_proxy_stopped_0".
  return LayerState::lost("dns_proxy_stopped_" +
                          std::to_string(state.dnsProxyStopReason.value_or(0)));
}

void recordLayers(AuthorityState& state, const std::function<platform::Date()>& now,
                  const LayerProbes& probes) {
  const auto netAt = now();
  state.ledger.record(ProtectionLayer::net, filterLayerState(state, netAt, probes), netAt);
  state.ledger.record(ProtectionLayer::dns, dnsLayerState(state, probes), now());
}

void filterStarted(AuthorityState& state, platform::Date now, const LayerProbes& probes) {
  // Must come before the derivation, which would otherwise return the state already recorded and
  // keep an earlier stop's `lost`.
  state.filterRunning = true;
  state.ledger.record(ProtectionLayer::net, filterLayerState(state, now, probes), now);
}

void filterStopped(AuthorityState& state, long reason, platform::Date now) {
  state.filterRunning = false;
  // Written directly, not derived: for a stopped filter filterLayerState only gives back what the
  // ledger holds.
  state.ledger.record(ProtectionLayer::net, LayerState::lost("stopped_" + std::to_string(reason)),
                      now);
}

void dnsProxyStarted(AuthorityState& state, platform::Date now, const LayerProbes& probes) {
  state.dnsProxyRunning = true;
  state.ledger.record(ProtectionLayer::dns, dnsLayerState(state, probes), now);
}

void dnsProxyStopped(AuthorityState& state, long reason, platform::Date now,
                     const LayerProbes& probes) {
  state.dnsProxyRunning = false;
  // The reason must be set before the derivation, which puts it in the `lost` text. If neither
  // safe search nor safe DNS is on, the layer is recorded as off instead.
  state.dnsProxyStopReason = reason;
  state.ledger.record(ProtectionLayer::dns, dnsLayerState(state, probes), now);
}

// The anchor time is given only while the clock is trusted and the problem only while it is not;
// the wall offset is filled in either way.
MacHealth::ClockReading clockReading(const AuthorityState& state) {
  const auto now = state.clock.now();
  MacHealth::ClockReading reading;
  reading.trusted = now.isTrusted();
  reading.now = now.date();
  if (reading.trusted) {
    if (const auto& anchor = state.clock.anchor()) reading.anchoredAt = anchor->serverTime;
  } else if (state.timeProblem) {
    reading.problem = std::string(platform::rawValue(*state.timeProblem));
  }
  reading.wallOffset = state.clock.wallClockOffset();
  return reading;
}

// Takes the state by mutable reference because it records first. The facts hold a copy of the
// ledger, and netOn is worked out from that copy, so the two agree. An untrusted clock leaves
// trustedTime empty.
HeartbeatFacts heartbeatFacts(AuthorityState& state, const std::function<platform::Date()>& now,
                              const LayerProbes& probes, std::string bootSession) {
  recordLayers(state, now, probes);
  const auto trustedNow = state.clock.now();
  HeartbeatFacts facts;
  facts.ledger = state.ledger;
  facts.policyVersion = state.policy.version;
  facts.policyHash = policyHashOf(state.policy);
  if (const auto version = state.rulesVersion()) facts.rulesVersion = rulesVersionOf(*version);
  if (trustedNow.isTrusted()) facts.trustedTime = trustedNow.date();
  facts.bootSession = std::move(bootSession);
  facts.netOn = netOnIn(facts.ledger);
  return facts;
}

}  // namespace netext::service::LayerHealth
