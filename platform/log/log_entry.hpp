#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/log/log_level.hpp"

namespace platform {

// One entry of the log, as every sink receives it: private arguments are
// already "<private>" here.
struct LogEntry {
  Date time;
  LogLevel level = LogLevel::notice;
  std::string subsystem;
  std::string category;
  std::string message;                 // as written by the caller, placeholders included
  std::vector<LogArgument> arguments;  // private ones redacted
  std::string text;                    // the message with its arguments filled in

  bool operator==(const LogEntry&) const = default;
};

struct RenderedLogMessage {
  std::string text;
  std::vector<LogArgument> arguments;  // redacted where the placeholder says private
};

// Fills the arguments into the message, in order. A placeholder is printf's
// form with an optional privacy word: "%s", "%d", "%ld", "%{public}s",
// "%{private}s" ...; it takes the argument's text whatever its conversion.
// An argument shows "<private>" when it is private or its placeholder is, and
// is then redacted in the returned arguments too. "%%" is a percent sign. A
// placeholder without an argument shows "<missing>"; arguments left over are
// appended as ": a, b".
RenderedLogMessage renderLogMessage(std::string_view message, std::vector<LogArgument> arguments);

}  // namespace platform
