#pragma once

#include <functional>

namespace netext::filter {

// What the content filter tells the heartbeat sender about its own start and stop. The sender
// implements it; tests pass a fake. Both calls queue their work and return at once.
class FilterHeartbeat {
 public:
  virtual ~FilterHeartbeat() = default;

  // The filter runs: the sender notes the change and sends when its schedule says so.
  virtual void filterStarted() = 0;
  // The filter is stopping for the system's reason: the sender reports it at once and calls
  // `done` when that sending has ended.
  virtual void filterStopping(long reason, std::function<void()> done) = 0;
};

}  // namespace netext::filter
