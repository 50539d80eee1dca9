#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/log/log_level.hpp"
#include "platform/log/logger.hpp"

namespace netext::service {

// One log line that a rule decided on and its caller writes once the state lock is released
// (and, for a change, once its files are written).
struct LogLine {
  platform::LogLevel level = platform::LogLevel::notice;
  std::string message;              // with public placeholders
  std::vector<std::string> values;  // one per placeholder, all public

  bool operator==(const LogLine&) const = default;
};

// Writes the line; up to eight values.
void emit(const platform::Logger& logger, const LogLine& line);

// A date as the log shows it: "2024-05-06 07:08:09 +0000" (UTC, whole seconds).
std::string logDateText(platform::Date date);

// One file of the extension folder to replace whole (bytes) or to delete (none).
struct FileChange {
  std::string name;
  std::optional<platform::Bytes> bytes;

  bool operator==(const FileChange&) const = default;
};

// What a rule asks of the heartbeat sender: events to record and the removal mark.
struct HeartbeatNotes {
  std::vector<MacHealth::Heartbeat::Event> events;
  std::optional<bool> removal;

  bool operator==(const HeartbeatNotes&) const = default;
};

}  // namespace netext::service
