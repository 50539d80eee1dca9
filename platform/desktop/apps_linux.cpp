/*
 * Answers for one user's processes by reading /proc anew on each call, with no list kept between
 * calls. A RunningApp passed back in is matched by start time against a fresh pin before its pid
 * reaches the windows or the exit watcher.
 */
#include "platform/desktop/apps_linux.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "platform/clock/boot_time.hpp"
#include "platform/desktop/apps_proc.hpp"
#include "platform/xpc/process_pin.hpp"

namespace platform::desktop {
namespace {

// The whole name must be a positive number: "4711" gives 4711, while "self" and "12a" give
// nothing.
std::optional<pid_t> pidNamed(const std::string& name) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc{} || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

LinuxRunningApps::LinuxRunningApps(Executor& executor, PidfdExitWatcher& exits, AppWindows& windows,
                                   Options options)
    : exits_(exits),
      windows_(windows),
      options_(options),
      quit_(executor, windows, options.quitGraceSeconds) {}

std::vector<RunningApp> LinuxRunningApps::list() {
  std::vector<RunningApp> apps;
  const auto boot = bootTime();
  std::error_code error;
  // Errors do not throw here: a failed open or step ends the loop, and the processes gathered so
  // far are returned.
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    const auto pid = pidNamed(entry->path().filename().string());
    if (!pid) continue;
    auto app = readProcess(*pid, boot);
    if (app && app->uid == options_.uid) apps.push_back(std::move(*app));
  }
  std::sort(apps.begin(), apps.end(),
            [](const RunningApp& a, const RunningApp& b) { return a.pid < b.pid; });
  return apps;
}

std::optional<RunningApp> LinuxRunningApps::find(pid_t pid) {
  auto app = readProcess(pid, bootTime());
  if (!app || app->uid != options_.uid) return std::nullopt;
  return app;
}

bool LinuxRunningApps::isTerminated(const RunningApp& app) {
  const auto pin = xpc::pinProcess(app.pid, xpc::PinDepth::identity);
  // Listed with start 500 but pinned with 900, the pid was reused, so the listed process has
  // ended.
  return !pin || pin->startTime != app.startTicks;
}

ExitWatch LinuxRunningApps::watchExit(const RunningApp& app, std::function<void()> onExit) {
  auto pin = xpc::pinProcess(app.pid, xpc::PinDepth::identity);
  // A pid that names another process now: the one asked about has ended.
  fs::OwnedFd pidfd;
  // Left invalid otherwise, which the watcher treats as an ended process, so onExit still runs.
  if (pin && pin->startTime == app.startTicks) pidfd = std::move(pin->pidfd);
  return exits_.watch(std::move(pidfd), std::move(onExit));
}

bool LinuxRunningApps::hide(const RunningApp& app) {
  // The window seam gets only a pid, so the start time must be compared first.
  return !isTerminated(app) && windows_.hide(app.pid);
}

bool LinuxRunningApps::activate(const RunningApp& app) {
  return !isTerminated(app) && windows_.activate(app.pid);
}

void LinuxRunningApps::quit(const RunningApp& app) { quit_.quit(app); }

}  // namespace platform::desktop
