#pragma once

// The system's sleep and wake notices. The machine asks before it sleeps; the answer may be
// held while the heartbeat sender reports, but never longer than `sleepHold` after the notice.

#include <functional>
#include <memory>
#include <mutex>

#include "platform/queue/executor.hpp"

namespace netext::service {

class PowerNotices {
 public:
  // Called with true when the machine woke, false before it sleeps.
  using OnPower = std::function<void(bool awake)>;
  // Called before the machine sleeps with the completion that lets it sleep.
  using WillSleep = std::function<void(std::function<void()> done)>;

  // The longest a sleep is held for the will-sleep handler, in seconds.
  static constexpr double sleepHold = 5;

  virtual ~PowerNotices() = default;

  // Delivers the notices on the queue. The handlers replace any earlier ones; the first
  // successful registration wins, later calls only replace the handlers and return true.
  // False when the system refuses the registration: no notices will come.
  virtual bool start(platform::Executor& queue, OnPower onPower, WillSleep willSleep) = 0;

  // Ends the notices: once it returns no handler starts again. Idempotent.
  virtual void stop() = 0;
};

// What every implementation does with one notice, on the registered queue: the handlers and
// the rule that lets the machine sleep once, at the will-sleep handler's completion or
// `sleepHold` seconds after the notice, whichever comes first.
class PowerNoticeHandlers {
 public:
  void set(PowerNotices::OnPower onPower, PowerNotices::WillSleep willSleep);
  void clear();

  // The machine woke.
  void poweredOn();
  // The machine will sleep; `allow` lets it. The fallback runs on `queue`.
  void willSleep(platform::Executor& queue, std::function<void()> allow);
  // The machine asks whether it may sleep: always.
  static void canSleep(const std::function<void()>& allow) { allow(); }

 private:
  std::mutex mutex_;
  PowerNotices::OnPower onPower_;
  PowerNotices::WillSleep willSleep_;
};

}  // namespace netext::service
