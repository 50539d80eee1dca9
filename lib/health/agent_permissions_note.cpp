#include "lib/health/agent_permissions_note.hpp"

#include <cmath>
#include <utility>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::Date;
using platform::json::Json;

AgentPermissionsNote::AgentPermissionsNote(std::int32_t pid, std::optional<Date> launchedAt,
                                           std::string build, Date checkedAt,
                                           const std::map<MacPermission, PermissionState>& states)
    : pid(pid), launchedAt(launchedAt), build(std::move(build)), checkedAt(checkedAt) {
  for (const auto& [permission, state] : states) {
    permissions.emplace(std::string(rawValue(permission)), std::string(rawValue(state)));
  }
}

std::optional<PermissionState> AgentPermissionsNote::state(MacPermission permission) const {
  const auto it = permissions.find(std::string(rawValue(permission)));
  if (it == permissions.end()) return std::nullopt;
  return fromRawValue<PermissionState>(it->second);
}

std::optional<platform::Bytes> AgentPermissionsNote::encoded() const {
  auto bytes = platform::json::encode(*this);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<AgentPermissionsNote> AgentPermissionsNote::decode(platform::ByteView bytes) {
  return platform::json::decode<AgentPermissionsNote>(bytes);
}

void to_json(Json& out, const AgentPermissionsNote& note) {
  out = Json::object();
  platform::json::write(out, "pid", note.pid);
  platform::json::write(out, "launchedAt", note.launchedAt);
  platform::json::write(out, "build", note.build);
  platform::json::write(out, "checkedAt", note.checkedAt);
  platform::json::write(out, "permissions", note.permissions);
}

void from_json(const Json& in, AgentPermissionsNote& note) {
  platform::json::requireObject(in, "permissions note");
  note.pid = platform::json::read<std::int32_t>(in, "pid");
  note.launchedAt = platform::json::readOptional<Date>(in, "launchedAt");
  note.build = platform::json::read<std::string>(in, "build");
  note.checkedAt = platform::json::read<Date>(in, "checkedAt");
  note.permissions = platform::json::read<std::map<std::string, std::string>>(in, "permissions");
}

PermissionReading PermissionReading::of(MacPermission permission,
                                        const std::optional<AgentPermissionsNote>& note,
                                        const std::optional<RunningAgent>& agent,
                                        std::optional<Date> agentLeftAt, Date now) {
  if (!agent) {
    // An agent that left a moment ago is most likely restarting.
    if (agentLeftAt && now.since(*agentLeftAt) < comingBack) return unknown;
    return agentNotRunning;
  }
  if (!note || note->pid != agent->pid) return unknown;
  if (note->launchedAt && agent->launchedAt &&
      std::fabs(note->launchedAt->since(*agent->launchedAt)) > sameStart) {
    return unknown;
  }
  const auto state = note->state(permission);
  if (!state) return unknown;
  switch (*state) {
    case PermissionState::on:
      return on;
    case PermissionState::off:
      return off;
    case PermissionState::notWorking:
      return notWorking;
  }
  return unknown;
}

}  // namespace MacHealth
