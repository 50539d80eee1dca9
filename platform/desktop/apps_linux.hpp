#pragma once

#include <unistd.h>

#include "platform/desktop/apps.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_quit.hpp"
#include "platform/desktop/apps_windows.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop {

// The running applications on Linux: the user's processes from /proc, their ends from pidfds
// (through the exit watcher given), their windows through the window seam given.
class LinuxRunningApps final : public RunningApps {
 public:
  struct Options {
    // Whose processes are listed, by real user.
    uid_t uid = ::getuid();
    // How long a polite quit waits for the windows to close before SIGTERM.
    double quitGraceSeconds = 10;
  };

  // Borrows all three; they must outlive this object. Exit callbacks run on the watcher's
  // executor, quit timers on `executor`.
  LinuxRunningApps(Executor& executor, PidfdExitWatcher& exits, AppWindows& windows,
                   Options options);

  std::vector<RunningApp> list() override;
  std::optional<RunningApp> find(pid_t pid) override;
  bool isTerminated(const RunningApp& app) override;
  ExitWatch watchExit(const RunningApp& app, std::function<void()> onExit) override;
  bool hide(const RunningApp& app) override;
  bool activate(const RunningApp& app) override;
  void quit(const RunningApp& app) override;

  // Cancels the quits still waiting for their grace period; later quits do nothing.
  void stop() { quit_.stop(); }

 private:
  PidfdExitWatcher& exits_;
  AppWindows& windows_;
  const Options options_;
  PoliteQuit quit_;
};

}  // namespace platform::desktop
