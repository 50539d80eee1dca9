#pragma once

#include <string_view>

#include "platform/log/log_entry.hpp"
#include "platform/log/log_level.hpp"

namespace platform {

// Where log entries go. write is called from any thread at once, so every
// sink is thread-safe.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogEntry& entry) = 0;

  // Whether an entry of this level, subsystem and category would be kept. A logger asks before
  // it renders anything, so a line no sink keeps costs one call; a sink that keeps everything
  // need not override it. Called from any thread at once.
  virtual bool accepts(LogLevel /*level*/, std::string_view /*subsystem*/,
                       std::string_view /*category*/) const {
    return true;
  }
};

}  // namespace platform
