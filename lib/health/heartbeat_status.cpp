#include "lib/health/heartbeat_status.hpp"

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::json::Json;

void to_json(Json& out, const HeartbeatStatus& status) {
  out = Json::object();
  platform::json::write(out, "need", status.need);
  platform::json::write(out, "account", status.account);
  platform::json::write(out, "lastSentAt", status.lastSentAt);
  platform::json::write(out, "lastStatus", status.lastStatus);
  platform::json::write(out, "pending", status.pending);
}

void from_json(const Json& in, HeartbeatStatus& status) {
  platform::json::requireObject(in, "heartbeat status");
  status.need = platform::json::read<HeartbeatStatus::Need>(in, "need");
  status.account = platform::json::readOptional<std::string>(in, "account");
  status.lastSentAt = platform::json::readOptional<platform::Date>(in, "lastSentAt");
  status.lastStatus = platform::json::readOptional<std::int64_t>(in, "lastStatus");
  status.pending = platform::json::read<std::int64_t>(in, "pending");
}

}  // namespace MacHealth
