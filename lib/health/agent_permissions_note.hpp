#pragma once

// The agent's permission note: a small JSON file in the shared folder through
// which other programs learn the agent's permission states without asking it,
// and the rule that turns a note and the agent process running now into a
// reading of one permission. A note is bound to one run of the agent by its
// process id and start time and never applies to another run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lib/health/mac_permission.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct AgentPermissionsNote {
  static constexpr std::string_view fileName = "agent.permissions.json";

  // The process id of the agent that wrote the note.
  std::int32_t pid = 0;
  // That process's start time (ProcessStart::of).
  std::optional<platform::Date> launchedAt;
  // The agent's build number; empty when it has none.
  std::string build;
  // When the agent took the readings.
  platform::Date checkedAt;
  // Permission word to permission-state word.
  std::map<std::string, std::string> permissions;

  AgentPermissionsNote() = default;
  AgentPermissionsNote(std::int32_t pid, std::optional<platform::Date> launchedAt,
                       std::string build, platform::Date checkedAt,
                       const std::map<MacPermission, PermissionState>& states);

  // The state the note gives the permission; nothing for a missing entry or a
  // word that names no state.
  std::optional<PermissionState> state(MacPermission permission) const;

  // The JSON bytes (keys sorted at both levels, dates in milliseconds since
  // 1970), or nothing when encoding fails.
  std::optional<platform::Bytes> encoded() const;
  // The note in the bytes, or nothing when they are not a valid note.
  static std::optional<AgentPermissionsNote> decode(platform::ByteView bytes);

  friend bool operator==(const AgentPermissionsNote&, const AgentPermissionsNote&) = default;
};

// Keys "build", "checkedAt", "launchedAt" (left out when absent),
// "permissions" and "pid"; all but "launchedAt" required on reading.
void to_json(platform::json::Json& out, const AgentPermissionsNote& note);
void from_json(const platform::json::Json& in, AgentPermissionsNote& note);

// The agent process seen running now.
struct RunningAgent {
  std::int32_t pid = 0;
  std::optional<platform::Date> launchedAt;

  friend bool operator==(const RunningAgent&, const RunningAgent&) = default;
};

// What a reader concludes about one permission of the agent.
class PermissionReading {
 public:
  enum Value { unknown, agentNotRunning, on, off, notWorking };

  // Seconds after the agent left during which it counts as restarting.
  static constexpr double comingBack = 5.0;
  // Start times of note and running agent further apart than this many
  // seconds belong to different processes that shared a process id.
  static constexpr double sameStart = 2.0;

  constexpr PermissionReading(Value value) : value_(value) {}  // NOLINT: a case is a reading
  constexpr operator Value() const { return value_; }          // NOLINT: so it can be switched on

  constexpr bool isOn() const { return value_ == on; }

  // The reading of `permission`, rules in order: no running agent gives
  // unknown while it left less than `comingBack` seconds ago (or after now),
  // else agentNotRunning; no note, a note of another pid, or start times more
  // than `sameStart` apart (when both are known) give unknown; otherwise the
  // note's word decides, and a missing or unknown word gives unknown.
  static PermissionReading of(MacPermission permission,
                              const std::optional<AgentPermissionsNote>& note,
                              const std::optional<RunningAgent>& agent,
                              std::optional<platform::Date> agentLeftAt, platform::Date now);

 private:
  Value value_;
};

}  // namespace MacHealth
