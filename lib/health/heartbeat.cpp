/*
 * Builds the report, encodes and decodes it, and picks the word for a stopping filter. The
 * constructor reduces the sender's inputs to plain report fields, body passes the finished report
 * through to_json and on to bytes, and from_json rebuilds a report from such an object.
 * FilterStop::kind stands apart: it chooses a word from the flags it is given and touches no
 * report.
 */
#include "lib/health/heartbeat.hpp"

#include <utility>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::Date;
using platform::json::Json;

// schema and platform are not listed, so they keep their default words. The ledger shrinks to one
// state word per layer: its since times, clock, heartbeat status and features do not reach the
// report.
Heartbeat::Heartbeat(Inputs inputs)
    : device(std::move(inputs.device)),
      edition(rawValue(inputs.edition)),
      app(std::move(inputs.app)),
      os(std::move(inputs.os)),
      bootSession(std::move(inputs.bootSession)),
      trustedTime(inputs.trustedTime),
      policyVersion(inputs.policyVersion),
      policyHash(std::move(inputs.policyHash)),
      rulesVersion(inputs.rulesVersion),
      layers(inputs.ledger.wire()),
      events(std::move(inputs.events)),
      onGuardAt(inputs.onGuardAt),
      sender(std::move(inputs.sender)),
      sentAt(inputs.sentAt),
      bootTime(inputs.bootTime) {}

// The conversion runs through to_json below, so a field added to the report travels only once it
// is written there, and needs a matching read in from_json.
platform::Bytes Heartbeat::body() const {
  return platform::toBytes(platform::json::dump(platform::json::toJson(*this)));
}

void to_json(Json& out, const Heartbeat::Event& event) {
  out = Json::object();
  platform::json::write(out, "kind", event.kind);
  platform::json::write(out, "at", event.at);
  platform::json::write(out, "detail", event.detail);
}

void from_json(const Json& in, Heartbeat::Event& event) {
  platform::json::requireObject(in, "heartbeat event");
  event.kind = platform::json::read<std::string>(in, "kind");
  event.at = platform::json::read<Date>(in, "at");
  event.detail = platform::json::readOptional<std::string>(in, "detail");
}

void to_json(Json& out, const Heartbeat& heartbeat) {
  using platform::json::write;
  out = Json::object();
  write(out, "schema", heartbeat.schema);
  write(out, "device", heartbeat.device);
  write(out, "platform", heartbeat.platform);
  write(out, "edition", heartbeat.edition);
  write(out, "app", heartbeat.app);
  write(out, "os", heartbeat.os);
  write(out, "bootSession", heartbeat.bootSession);
  write(out, "trustedTime", heartbeat.trustedTime);
  write(out, "policyVersion", heartbeat.policyVersion);
  write(out, "policyHash", heartbeat.policyHash);
  write(out, "rulesVersion", heartbeat.rulesVersion);
  write(out, "layers", heartbeat.layers);
  write(out, "events", heartbeat.events);
  write(out, "onGuardAt", heartbeat.onGuardAt);
  write(out, "sender", heartbeat.sender);
  write(out, "sentAt", heartbeat.sentAt);
  write(out, "bootTime", heartbeat.bootTime);
}

void from_json(const Json& in, Heartbeat& heartbeat) {
  using platform::json::read;
  using platform::json::readOptional;
  platform::json::requireObject(in, "heartbeat");
  // Reading replaces the default schema and platform with the words in the document.
  heartbeat.schema = read<std::string>(in, "schema");
  heartbeat.device = read<std::string>(in, "device");
  heartbeat.platform = read<std::string>(in, "platform");
  heartbeat.edition = read<std::string>(in, "edition");
  heartbeat.app = read<std::string>(in, "app");
  heartbeat.os = read<std::string>(in, "os");
  heartbeat.bootSession = read<std::string>(in, "bootSession");
  heartbeat.trustedTime = readOptional<Date>(in, "trustedTime");
  heartbeat.policyVersion = read<std::int64_t>(in, "policyVersion");
  heartbeat.policyHash = read<std::string>(in, "policyHash");
  heartbeat.rulesVersion = readOptional<std::int64_t>(in, "rulesVersion");
  heartbeat.layers = read<std::map<std::string, std::string>>(in, "layers");
  heartbeat.events = read<std::vector<Heartbeat::Event>>(in, "events");
  heartbeat.onGuardAt = readOptional<Date>(in, "onGuardAt");
  heartbeat.sender = read<std::string>(in, "sender");
  heartbeat.sentAt = read<Date>(in, "sentAt");
  heartbeat.bootTime = readOptional<Date>(in, "bootTime");
}

namespace FilterStop {

// The first matching flag wins, so the order is the rule: a removal during an announced shutdown
// is removing, and an update overtaken by a shutdown is will_power_off. Age limits are not applied
// here; the caller has already turned them into these flags.
std::string_view kind(const Inputs& inputs) {
  if (inputs.removing) return HeartbeatKind::removing;
  if (inputs.shutdownAnnounced || inputs.noReturn) return HeartbeatKind::willPowerOff;
  if (inputs.updating) return HeartbeatKind::updating;
  return HeartbeatKind::filterStopping;
}

}  // namespace FilterStop

}  // namespace MacHealth
