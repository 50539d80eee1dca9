#pragma once

// The running applications of the user: their processes, each named for good by its pid and
// start time, watched for their end, and asked to hide, come to the front or quit.
//
//   platform::desktop::PidfdExitWatcher exits(queue);
//   platform::desktop::WindowsByProcess windows(x11Windows);   // NoAppWindows without X11
//   platform::desktop::LinuxRunningApps apps(queue, exits, windows, {});
//   for (const auto& app : apps.list()) ...
//   auto watch = apps.watchExit(app, [] { reopenLater(); });  // once, on the queue
//   apps.quit(app);  // its windows asked to close, SIGTERM after the grace period
//   watch.cancel();
//
// Which application a process is, is the question of app_identity.hpp.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/date.hpp"

namespace platform::desktop {

// One running process. Its pid and start time together name it: a pid the kernel gives to a
// later process comes with another start time.
struct RunningApp {
  pid_t pid = 0;
  // The process that started it (1 or a subreaper once that one has gone).
  pid_t parent = 0;
  // Its real user.
  uid_t uid = 0;
  // Clock ticks after boot, as /proc/PID/stat gives it.
  std::uint64_t startTicks = 0;
  // The same by the wall clock (platform/clock/boot_time.hpp); nothing when it cannot be told.
  std::optional<Date> launchDate = std::nullopt;
  // The file it runs, /proc/PID/exe resolved; empty when the kernel does not show it (a
  // process that made itself non-dumpable, seen by one that is not root).
  std::filesystem::path executable = {};

  bool operator==(const RunningApp&) const = default;
};

// What an ExitWatch stops.
class ExitWatchControl {
 public:
  virtual ~ExitWatchControl() = default;
  virtual void cancel() = 0;
};

// A watch on one process's end. Copies refer to the same watch.
class ExitWatch {
 public:
  ExitWatch() = default;
  explicit ExitWatch(std::shared_ptr<ExitWatchControl> control) : control_(std::move(control)) {}

  // Once this returns the watch's callback does not start (a run already begun on the
  // executor finishes). Idempotent, harmless after the callback ran, any thread.
  void cancel() const {
    if (control_) control_->cancel();
  }

  // False for a default-made handle and for a watch that could not be set up.
  explicit operator bool() const { return control_ != nullptr; }

 private:
  std::shared_ptr<ExitWatchControl> control_;
};

// The running applications of one user. Every operation may be called from any thread.
class RunningApps {
 public:
  virtual ~RunningApps() = default;

  // The user's processes in pid order; kernel threads and processes that have ended are left
  // out.
  virtual std::vector<RunningApp> list() = 0;

  // The process `pid` when it is one of the user's and runs; nothing otherwise.
  virtual std::optional<RunningApp> find(pid_t pid) = 0;

  // Whether the process has ended (its pid gone, or now naming another process).
  virtual bool isTerminated(const RunningApp& app) = 0;

  // Calls onExit once, on the executor the implementation was given, when the process ends;
  // soon when it already has. The handle is empty once the implementation has stopped.
  virtual ExitWatch watchExit(const RunningApp& app, std::function<void()> onExit) = 0;

  // Hides all of its windows; false when it has none to hide.
  virtual bool hide(const RunningApp& app) = 0;

  // Brings its front window forward and gives it the focus; false when it has no window.
  virtual bool activate(const RunningApp& app) = 0;

  // The polite quit: each of its windows is asked to close, as its close button would, which
  // lets it ask about unsaved work; when it still runs after the grace period it gets
  // SIGTERM, at once when it had no window to ask. It is never killed outright.
  virtual void quit(const RunningApp& app) = 0;
};

}  // namespace platform::desktop
