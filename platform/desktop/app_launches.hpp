#pragma once

// Which applications launched, told by their first window. A desktop has no launch event a
// program of the user can hear (the kernel's process events are for administrators), and what
// the agent cares about is an application the user can see: so a process of the user that
// owns a window for the first time counts as launched. Background processes never count.
//
//   platform::desktop::AppLaunches launches(apps);
//   launches.prime(windows.windows());                  // what runs already is no launch
//   ... on WindowListChanged:
//   for (const RunningApp& app : launches.look(windows.windows())) launched(app);
//
// Not thread-safe: one owner looks, on its queue.

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/desktop/apps.hpp"
#include "platform/desktop/windows.hpp"

namespace platform::desktop {

class AppLaunches {
 public:
  explicit AppLaunches(RunningApps& apps) : apps_(apps) {}

  // Notes the processes that own windows now, without reporting them.
  void prime(const std::vector<WindowInfo>& windows);

  // The user's processes that own a window for the first time since the last look (or the
  // prime), in the order of their front windows, front first. A process whose windows all
  // closed is forgotten once it has ended, so its pid taken by a later process is a launch
  // again; one that only closed its windows and opens another is not.
  std::vector<RunningApp> look(const std::vector<WindowInfo>& windows);

 private:
  std::vector<RunningApp> note(const std::vector<WindowInfo>& windows, bool report);

  RunningApps& apps_;
  // Processes seen with windows: the user's, by pid, and others' (never reported).
  std::map<pid_t, RunningApp> known_;
  std::set<pid_t> foreign_;
};

}  // namespace platform::desktop
