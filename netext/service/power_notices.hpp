#pragma once

// The system's sleep and wake notices. The machine asks before it sleeps; the answer may be
// held while the heartbeat sender reports, but never longer than `sleepHold` after the notice.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/queue/executor.hpp"

namespace netext {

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

// Power notices driven by a test.
class FakePowerNotices final : public PowerNotices {
 public:
  explicit FakePowerNotices(bool refuse = false) : refuse_(refuse) {}

  bool start(platform::Executor& queue, OnPower onPower, WillSleep willSleep) override;
  void stop() override;

  // Posts a notice to the registered queue. willSleep counts in `allowed()` when the machine
  // is let sleep. Without a registration nothing happens.
  void wake();
  void willSleep();
  int allowed() const;
  bool started() const;

 private:
  const bool refuse_;
  mutable std::mutex mutex_;
  platform::Executor* queue_ = nullptr;
  std::shared_ptr<PowerNoticeHandlers> handlers_ = std::make_shared<PowerNoticeHandlers>();
  std::shared_ptr<std::atomic<int>> allowed_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace netext
