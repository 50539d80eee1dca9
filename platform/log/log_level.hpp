#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The levels of the system log. `notice` is the platform's default level and
// is written as "default"; events log there, failures at error, tamper events
// and refusals to run at fault.
enum class LogLevel { debug, info, notice, error, fault };

// "debug", "info", "default", "error", "fault".
std::string_view logLevelName(LogLevel level);

// The level a program's option names: one of the names above, or "notice".
std::optional<LogLevel> logLevelNamed(std::string_view name);

}  // namespace platform
