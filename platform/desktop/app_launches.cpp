/*
 * Turns successive window lists into launch reports. Both entry points share one pass that forgets
 * ended processes before looking up new owners, so a reused pid can count as new.
 */
#include "platform/desktop/app_launches.hpp"

namespace platform::desktop {

void AppLaunches::prime(const std::vector<WindowInfo>& windows) { note(windows, false); }

std::vector<RunningApp> AppLaunches::look(const std::vector<WindowInfo>& windows) {
  return note(windows, true);
}

std::vector<RunningApp> AppLaunches::note(const std::vector<WindowInfo>& windows, bool report) {
  std::vector<pid_t> owners;
  std::set<pid_t> present;
  for (const WindowInfo& window : windows) {
    if (!window.owner || window.owner->pid <= 0) continue;
    const auto pid = static_cast<pid_t>(window.owner->pid);
    // Keeps first appearances in list order: owners 7, 9, 7 give 7, 9.
    if (present.insert(pid).second) owners.push_back(pid);
  }

  // Processes without windows now: forget those that ended, so that their pids are new again.
  for (auto it = known_.begin(); it != known_.end();) {
    if (!present.contains(it->first) && apps_.isTerminated(it->second)) {
      it = known_.erase(it);
    } else {
      ++it;
    }
  }
  // These are bare pids with no start time to compare, so one is dropped once it shows no window
  // and looked up afresh later.
  std::erase_if(foreign_, [&](pid_t pid) { return !present.contains(pid); });

  std::vector<RunningApp> launched;
  for (const pid_t pid : owners) {
    if (known_.contains(pid) || foreign_.contains(pid)) continue;
    auto app = apps_.find(pid);
    if (!app) {
      foreign_.insert(pid);
      continue;
    }
    known_.emplace(pid, *app);
    if (report) launched.push_back(std::move(*app));
  }
  return launched;
}

}  // namespace platform::desktop
