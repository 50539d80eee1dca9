#pragma once

// The guardian's calls to the network extension's service: the enforced
// policy with the extension's health and clock, and the hand-over of tamper
// events. Each call waits at most its time-out; the caller blocks.

#include <optional>
#include <vector>

#include "lib/health/clock_reading.hpp"
#include "lib/health/heartbeat.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/policy/policy_document.hpp"

namespace guardian {

struct Reading {
  MacPolicy::PolicyDocument policy;
  // The extension's filter layer is on or degraded; false without a ledger.
  bool filterOn = false;
  std::optional<MacHealth::ClockReading> clock = std::nullopt;
};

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
