#pragma once

// Ends the agent when its main thread has frozen while a cover is up, so that nobody is left
// stuck behind a cover that nothing can take down (the restarted agent puts up what must be
// up), and when it has frozen for longer with no cover up, since a frozen agent enforces
// nothing (a client holding the X server, a deadlock): its unit starts it again. The engine beats
// once a second on the main thread and says whether a shield cover is visible, the agent's root
// does the same for the block window and the settings page cover; the watchdog checks on its own
// queue. Ages are read on the continuous clock, whose timers count sleep too, so the check and the
// beat resume together on waking; a wall clock set back or forward changes nothing.

#include <functional>
#include <mutex>

#include "platform/clock/clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MacAIShield {

class ShieldWatchdog {
 public:
  static constexpr const char* queueLabel = "in.corvella.marvane.agent.aishield.watchdog";
  static constexpr int exitStatus = 3;

  struct Options {
    double limit = 10;      // seconds without a beat that count as frozen under a cover
    double bareLimit = 60;  // the same with no cover up
    double checkEvery = 2;  // seconds between checks
    // Ends the process at once, without exit handlers. Tests of the check pass their own.
    std::function<void(int status)> end = nullptr;
  };

  ShieldWatchdog(platform::Executor& queue, const platform::Clock& clock, platform::Logger log,
                 Options options);

  ShieldWatchdog(const ShieldWatchdog&) = delete;
  ShieldWatchdog& operator=(const ShieldWatchdog&) = delete;
  // The checks end with the watchdog (in the agent it lives as long as the process).
  ~ShieldWatchdog() { timer_.cancel(); }

  // Starts the checks; later calls change nothing.
  void start();
  void beat();
  // Whether a shield cover is up, and whether the desktop's other covers (the block window,
  // the settings page cover) are: either held up by a frozen thread counts.
  void setCoversUp(bool up);
  void setDesktopCoversUp(bool up);
  // One check, as the timer runs it.
  void check();

 private:
  struct State {
    double beat = 0;
    bool coversUp = false;
    bool desktopCoversUp = false;
  };

  platform::Executor& queue_;
  const platform::Clock& clock_;
  platform::Logger log_;
  Options options_;
  std::mutex mutex_;
  State state_;
  platform::TimerHandle timer_;
};

}  // namespace MacAIShield
