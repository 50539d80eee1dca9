#include "guardian/daemon/policy_reader.hpp"

#include <algorithm>
#include <utility>

#include "lib/health/health_ledger.hpp"
#include "lib/health/protection_layer.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/json/json.hpp"

namespace guardian {

std::optional<bool> filterOn(const MacHealth::LayerState& net) {
  using MacHealth::LayerState;
  if (net.is<LayerState::Unknown>()) return std::nullopt;
  return net.is<LayerState::On>() || net.is<LayerState::Degraded>() ||
         net.is<LayerState::SettingUp>();
}

std::optional<Reading> ServicePolicyReader::read(double timeoutSeconds) {
  const auto policyBytes = client_.callAndWait(
      timeoutSeconds, [](MacIPC::MarvaneNetService& proxy, MacIPC::DataReply reply) {
        proxy.policyWithReply(std::move(reply));
      });
  if (!policyBytes) return std::nullopt;
  auto policy = MacIPC::IPCMessage::decode<MacPolicy::PolicyDocument>(*policyBytes);
  if (!policy) return std::nullopt;

  Reading reading{.policy = std::move(*policy)};
  const auto ledgerBytes = client_.callAndWait(
      timeoutSeconds, [](MacIPC::MarvaneNetService& proxy, MacIPC::DataReply reply) {
        proxy.healthWithReply(std::move(reply));
      });
  if (ledgerBytes) {
    if (const auto ledger = MacIPC::IPCMessage::decode<MacHealth::HealthLedger>(*ledgerBytes)) {
      reading.filterOn = filterOn(ledger->state(MacHealth::ProtectionLayer::net));
      reading.clock = ledger->clock;
    }
  }
  return reading;
}

std::optional<std::size_t> ServicePolicyReader::report(
    const std::vector<MacHealth::Heartbeat::Event>& events, double timeoutSeconds) {
  const auto body = MacIPC::IPCMessage::encode(events);
  const auto answer = client_.callAndWait(
      timeoutSeconds, [&body](MacIPC::MarvaneNetService& proxy, MacIPC::DataReply reply) {
        proxy.report(body, std::move(reply));
      });
  if (!answer) return std::nullopt;
  try {
    const auto json = platform::json::Json::parse(answer->begin(), answer->end());
    const auto taken = json.at("taken").get<std::int64_t>();
    if (taken < 0) return 0;
    return std::min(static_cast<std::size_t>(taken), events.size());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace guardian
