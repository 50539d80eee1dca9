#include "platform/log/testing/memory_sink.hpp"

namespace platform {

void MemorySink::write(const LogEntry& entry) {
  const std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

std::vector<LogEntry> MemorySink::entries() const {
  const std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> MemorySink::texts() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  texts.reserve(entries_.size());
  for (const LogEntry& entry : entries_) texts.push_back(entry.text);
  return texts;
}

void MemorySink::clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace platform
