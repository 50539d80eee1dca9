#include "platform/log/log_level.hpp"

namespace platform {

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::debug:
      return "debug";
    case LogLevel::info:
      return "info";
    case LogLevel::notice:
      return "default";
    case LogLevel::error:
      return "error";
    case LogLevel::fault:
      return "fault";
  }
  return "default";
}

std::optional<LogLevel> logLevelNamed(std::string_view name) {
  for (const auto level :
       {LogLevel::debug, LogLevel::info, LogLevel::notice, LogLevel::error, LogLevel::fault}) {
    if (name == logLevelName(level)) return level;
  }
  if (name == "notice") return LogLevel::notice;
  return std::nullopt;
}

}  // namespace platform
