#pragma once

#include "platform/log/log_entry.hpp"

namespace platform {

// Where log entries go. write is called from any thread at once, so every
// sink is thread-safe.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogEntry& entry) = 0;
};

}  // namespace platform
