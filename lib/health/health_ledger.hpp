#pragma once

// The health ledger: the present state of each protection layer with the
// moment the layer took that state, plus what the answering program adds
// (its clock reading, heartbeat status and feature words). Clients summarise
// it against the layers they expect with guardState and find the layers lost
// too long with lostPastGrace. Every time is passed in.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/health/clock_reading.hpp"
#include "lib/health/heartbeat_status.hpp"
#include "lib/health/layer_state.hpp"
#include "lib/health/protection_layer.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

// The overall state of an expected set of layers. Words through rawValue.
enum class GuardState { checking, guarding, degraded, lost };

struct HealthLedger {
  // One layer's entry.
  struct Record {
    LayerState state;
    // The moment the layer took this state; an unchanged state never moves it.
    platform::Date since;

    friend bool operator==(const Record&, const Record&) = default;
  };

  // Feature words the network extension adds before it answers, in this order.
  static constexpr std::string_view lockProofs = "lock_proof/v1";
  static constexpr std::string_view sleepStrict = "sleep_strict/v1";
  static constexpr std::string_view browsingControls = "browsing/v1";
  // Seconds a layer must have been lost before lostPastGrace names it.
  static constexpr double partnerGrace = 600.0;

  // At most one record per layer; a layer without one counts as unknown.
  std::map<ProtectionLayer, Record> records;
  std::optional<ClockReading> clock;
  std::optional<HeartbeatStatus> heartbeat;
  std::optional<std::vector<std::string>> features;

  // The layer's recorded state, or unknown without a record.
  LayerState state(ProtectionLayer layer) const;

  // Sets the layer's record to `state` since `at`, unless it already holds an
  // equal state, which keeps its `since`. No other layer is touched.
  void record(ProtectionLayer layer, LayerState state, platform::Date at);

  // The layers lost (whatever the reason) for `partnerGrace` seconds or more
  // at `at`, sorted by their words.
  std::vector<ProtectionLayer> lostPastGrace(platform::Date at) const;

  // lost when any expected layer is lost; else checking when any is unknown or
  // setting up; else degraded when any is degraded; else guarding (also for an
  // empty set). Layers outside `expected` play no part.
  GuardState guardState(const std::set<ProtectionLayer>& expected) const;

  // Layer word to the wire word of its state, one entry per record.
  std::map<std::string, std::string> wire() const;

  friend bool operator==(const HealthLedger&, const HealthLedger&) = default;
};

// Record: {"since": ms, "state": LayerState}. Both keys required.
void to_json(platform::json::Json& out, const HealthLedger::Record& record);
void from_json(const platform::json::Json& in, HealthLedger::Record& record);

// Ledger: "records" is an array alternating a layer word and its record
// (required; a later pair for the same layer wins; an odd length, an unknown
// word or a bad record fails the whole read); "clock", "heartbeat" and
// "features" are left out when absent.
void to_json(platform::json::Json& out, const HealthLedger& ledger);
void from_json(const platform::json::Json& in, HealthLedger& ledger);

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<GuardState, 4> kGuardStateWords{{
    {GuardState::checking, "checking"},
    {GuardState::guarding, "guarding"},
    {GuardState::degraded, "degraded"},
    {GuardState::lost, "lost"},
}};
constexpr const auto& rawValueTable(GuardState) { return kGuardStateWords; }
}  // namespace MacHealth
