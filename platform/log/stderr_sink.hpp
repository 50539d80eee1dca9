#pragma once

#include <iostream>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/log/log_level.hpp"
#include "platform/log/log_sink.hpp"

namespace platform {

// One line for an entry:
//   2024-05-01 12:34:56.789Z error in.corvella.marvane.guardian[check] policy copy: disk full
// Control characters in any field are escaped (\n, \t, \x1b ...), so one
// entry is always one line and a value cannot forge another entry.
std::string formatLogLine(const LogEntry& entry);

// Writes entries to a stream, standard error by default, a whole line at a
// time under a lock. Entries below `minimum` are left out (none by default).
class StderrSink : public LogSink {
 public:
  explicit StderrSink(std::ostream& out = std::cerr, LogLevel minimum = LogLevel::debug)
      : out_(out), minimum_(minimum) {}

  void write(const LogEntry& entry) override;
  bool accepts(LogLevel level, std::string_view subsystem,
               std::string_view category) const override;

 private:
  std::mutex mutex_;
  std::ostream& out_;
  const LogLevel minimum_;
};

}  // namespace platform
