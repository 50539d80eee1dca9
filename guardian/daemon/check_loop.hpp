#pragma once

// The guardian's schedule. Every trigger, the 60-second timer, the policy
// notice and the applications-folder watch, runs the check on the one main
// queue, so checks never overlap. Triggers that arrive while one is already
// waiting to run join it: a burst of file-system events is one check.
//
//   CheckLoop loop(mainQueue, [&] { return check.run(); }, [&](int status) { stop(status); });
//   loop.start();
//   watcher = FolderWatcher(folder, [&](auto&) { loop.trigger(); });

#include <atomic>
#include <functional>

#include "guardian/daemon/guardian_check.hpp"
#include "platform/queue/executor.hpp"

namespace guardian {

class CheckLoop {
 public:
  static constexpr double kIntervalSeconds = 60;

  using Check = std::function<GuardianCheck::Outcome()>;
  // The daemon must end with this status (the check refused the bundle).
  using Stop = std::function<void(int status)>;

  CheckLoop(platform::Executor& main, Check check, Stop stop);
  ~CheckLoop();
  CheckLoop(const CheckLoop&) = delete;
  CheckLoop& operator=(const CheckLoop&) = delete;

  // A check at once, then one every 60 seconds.
  void start();
  // Asks for a check soon; from any thread.
  void trigger();
  // No check runs after this returns, other than one already running.
  void cancel();

 private:
  void runCheck();

  platform::Executor& main_;
  Check check_;
  Stop stop_;
  platform::TimerHandle timer_;
  std::shared_ptr<std::atomic<bool>> waiting_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  bool stopped_ = false;
};

}  // namespace guardian
