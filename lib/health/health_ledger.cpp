/*
 * Stores the latest state of each layer and derives its summaries from those records on demand.
 * record changes a state together with its time; lostPastGrace, guardState and wire read the
 * records without changing them. The JSON functions flatten the map into one array of alternating
 * layers and records and rebuild it from there, with the clock, heartbeat and features carried
 * alongside.
 */
#include "lib/health/health_ledger.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::Date;
using platform::json::DecodeError;
using platform::json::Json;

LayerState HealthLedger::state(ProtectionLayer layer) const {
  const auto it = records.find(layer);
  return it == records.end() ? LayerState::unknown() : it->second.state;
}

void HealthLedger::record(ProtectionLayer layer, LayerState state, Date at) {
  const auto it = records.find(layer);
  // Returning here keeps the first moment of an unbroken state. A layer recorded lost at 100 and
  // again at 400 stays lost since 100, so it passes the grace at 700 rather than 1000.
  if (it != records.end() && it->second.state == state) return;
  records.insert_or_assign(layer, Record{std::move(state), at});
}

std::vector<ProtectionLayer> HealthLedger::lostPastGrace(Date at) const {
  std::vector<ProtectionLayer> out;
  for (const auto& [layer, record] : records) {
    if (record.state.is<LayerState::Lost>() && at.since(record.since) >= partnerGrace) {
      out.push_back(layer);
    }
  }
  // The map iterates in the order of the layer values, not of their words, which is the order
  // promised to callers.
  std::sort(out.begin(), out.end(),
            [](ProtectionLayer a, ProtectionLayer b) { return rawValue(a) < rawValue(b); });
  return out;
}

GuardState HealthLedger::guardState(const std::set<ProtectionLayer>& expected) const {
  bool checking = false;
  bool degraded = false;
  for (const ProtectionLayer layer : expected) {
    const LayerState layerState = state(layer);
    // Lost outranks everything, so it can end the loop; the weaker findings must wait, since a
    // later layer may still be lost. Degraded plus unknown gives checking.
    if (layerState.is<LayerState::Lost>()) return GuardState::lost;
    checking =
        checking || layerState.is<LayerState::Unknown>() || layerState.is<LayerState::SettingUp>();
    degraded = degraded || layerState.is<LayerState::Degraded>();
  }
  if (checking) return GuardState::checking;
  if (degraded) return GuardState::degraded;
  return GuardState::guarding;
}

std::map<std::string, std::string> HealthLedger::wire() const {
  std::map<std::string, std::string> out;
  for (const auto& [layer, record] : records) {
    out.emplace(std::string(rawValue(layer)), std::string(record.state.wire()));
  }
  return out;
}

void to_json(Json& out, const HealthLedger::Record& record) {
  out = Json::object();
  platform::json::write(out, "state", record.state);
  platform::json::write(out, "since", record.since);
}

void from_json(const Json& in, HealthLedger::Record& record) {
  platform::json::requireObject(in, "ledger record");
  record.state = platform::json::read<LayerState>(in, "state");
  record.since = platform::json::read<Date>(in, "since");
}

namespace {

// Each record adds two elements, so two layers give an array of four, with the layers at even
// indexes.
Json recordsJson(const std::map<ProtectionLayer, HealthLedger::Record>& records) {
  Json out = Json::array();
  for (const auto& [layer, record] : records) {
    out.push_back(platform::json::toJson(layer));
    out.push_back(platform::json::toJson(record));
  }
  return out;
}

std::map<ProtectionLayer, HealthLedger::Record> recordsFrom(const Json& in) {
  if (!in.is_array()) throw DecodeError("records: expected an array");
  // Checked before the loop, which reads in[i + 1] for each even i and would run past the end of
  // an odd array.
  if (in.size() % 2 != 0) throw DecodeError("records: expected pairs of layer and record");
  std::map<ProtectionLayer, HealthLedger::Record> out;
  for (std::size_t i = 0; i < in.size(); i += 2) {
    auto layer = platform::json::get<ProtectionLayer>(in[i]);
    out.insert_or_assign(layer, platform::json::get<HealthLedger::Record>(in[i + 1]));
  }
  return out;
}

}  // namespace

void to_json(Json& out, const HealthLedger& ledger) {
  out = Json::object();
  out["records"] = recordsJson(ledger.records);
  platform::json::write(out, "clock", ledger.clock);
  platform::json::write(out, "heartbeat", ledger.heartbeat);
  platform::json::write(out, "features", ledger.features);
}

void from_json(const Json& in, HealthLedger& ledger) {
  platform::json::requireObject(in, "health ledger");
  const auto records = in.find("records");
  if (records == in.end() || records->is_null()) {
    throw DecodeError("missing required key \"records\"");
  }
  ledger.records = recordsFrom(*records);
  ledger.clock = platform::json::readOptional<ClockReading>(in, "clock");
  ledger.heartbeat = platform::json::readOptional<HeartbeatStatus>(in, "heartbeat");
  ledger.features = platform::json::readOptional<std::vector<std::string>>(in, "features");
}

}  // namespace MacHealth
