#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "platform/desktop/apps.hpp"
#include "platform/desktop/apps_windows.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop {

// The polite quit of RunningApps::quit: the application's windows are asked to close through
// the window seam; when it still runs `graceSeconds` later, a timer on the executor sends it
// SIGTERM, at once when it had no window to ask. The signal goes through a pidfd opened when
// the quit was asked for, so it can only reach that process, never a later one with its pid.
class PoliteQuit {
 public:
  PoliteQuit(Executor& executor, AppWindows& windows, double graceSeconds);
  ~PoliteQuit();
  PoliteQuit(const PoliteQuit&) = delete;
  PoliteQuit& operator=(const PoliteQuit&) = delete;

  // Nothing happens to a process that has already ended, nor once stopped. Any thread.
  void quit(const RunningApp& app);

  // Cancels the signals still waiting for their grace period; later quits do nothing.
  // Idempotent.
  void stop();

 private:
  Executor& executor_;
  AppWindows& windows_;
  const double graceSeconds_;
  std::mutex mutex_;
  bool stopped_ = false;
  std::uint64_t nextTimer_ = 0;
  std::map<std::uint64_t, TimerHandle> timers_;
};

}  // namespace platform::desktop
