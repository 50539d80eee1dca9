/*
 * Turns the owner's policy document, bundle version, health ledger and clock into the plain values
 * a heartbeat carries; none of these functions keeps state.
 */
#include "netext/service/heartbeat_facts.hpp"

#include <limits>

#include "lib/ipc/ipc_message.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"

namespace netext::service {

std::string policyHashOf(const MacPolicy::PolicyDocument& document) {
  const auto bytes = MacIPC::IPCMessage::encode(document);
  const auto digest = platform::crypto::sha256(bytes);
  return platform::crypto::toHex(platform::ByteView(digest.data(), 8));
}

std::int64_t rulesVersionOf(std::uint64_t rulesVersion) {
  constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Compared while still unsigned: a version of 2^63 would turn negative in the cast, so it
  // becomes 2^63 - 1 instead.
  return static_cast<std::int64_t>(rulesVersion > largest ? largest : rulesVersion);
}

bool netOnIn(const MacHealth::HealthLedger& ledger) {
  const auto state = ledger.state(MacHealth::ProtectionLayer::net);
  return state.is<MacHealth::LayerState::On>() || state.is<MacHealth::LayerState::Degraded>();
}

std::string bootSessionID(const platform::Clock& clock) { return clock.bootSessionId(); }

}  // namespace netext::service
