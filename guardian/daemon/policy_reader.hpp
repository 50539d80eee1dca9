#pragma once

// The guardian's calls to the network extension's service: the enforced
// policy with the extension's health and clock, and the hand-over of tamper
// events. Each call waits at most its time-out; the caller blocks.

#include <optional>
#include <vector>

#include "lib/health/clock_reading.hpp"
#include "lib/health/heartbeat.hpp"
#include "lib/health/layer_state.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/policy/policy_document.hpp"

namespace guardian {

struct Reading {
  MacPolicy::PolicyDocument policy;
  // The extension's filter layer is on, degraded or setting up (its filter is switched on, as a
  // filter configuration's enabled flag would say); false when lost or unavailable, and without
  // a ledger; nothing while its state is not known yet (the extension just started and has not
  // started its filter), which is no sign of a filter turned off.
  std::optional<bool> filterOn = false;
  std::optional<MacHealth::ClockReading> clock = std::nullopt;
};

// Whether the extension's filter is switched on, by its net layer's state (see Reading).
std::optional<bool> filterOn(const MacHealth::LayerState& net);

class PolicyReader {
 public:
  static constexpr double kTimeoutSeconds = 5;

  virtual ~PolicyReader() = default;
  // The policy, then the health ledger; nothing when the policy does not come
  // in time or does not decode.
  virtual std::optional<Reading> read(double timeoutSeconds) = 0;
  // Hands the events over; how many of them, from the front, the extension
  // took. Nothing when it did not answer in time.
  virtual std::optional<std::size_t> report(const std::vector<MacHealth::Heartbeat::Event>& events,
                                            double timeoutSeconds) = 0;
};

// Through the shared client of the extension's service. That client admits
// only a peer whose verified code identity is the extension's, so no other
// local process can hand the guardian a policy.
class ServicePolicyReader final : public PolicyReader {
 public:
  explicit ServicePolicyReader(MacIPC::NetServiceClient& client) : client_(client) {}

  std::optional<Reading> read(double timeoutSeconds) override;
  std::optional<std::size_t> report(const std::vector<MacHealth::Heartbeat::Event>& events,
                                    double timeoutSeconds) override;

 private:
  MacIPC::NetServiceClient& client_;
};

}  // namespace guardian
