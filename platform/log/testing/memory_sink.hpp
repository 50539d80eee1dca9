#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/log_sink.hpp"

namespace platform {

// Keeps every entry in memory, for tests to read back.
class MemorySink : public LogSink {
 public:
  void write(const LogEntry& entry) override;

  std::vector<LogEntry> entries() const;
  // The rendered text of each entry, in order.
  std::vector<std::string> texts() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace platform
