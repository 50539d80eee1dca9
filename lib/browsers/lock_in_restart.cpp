#include "lib/browsers/lock_in_restart.hpp"

namespace MacBrowsers::LockInRestart {

std::vector<LockedBrowser> needed(const std::vector<Running>& running,
                                  const std::map<LockedBrowser, platform::Date>& appliedAt) {
  std::vector<LockedBrowser> out;
  for (const auto& instance : running) {
    const auto applied = appliedAt.find(instance.browser);
    if (applied == appliedAt.end()) continue;
    if (!instance.launchedAt || *instance.launchedAt < applied->second) {
      out.push_back(instance.browser);
    }
  }
  return out;
}

}  // namespace MacBrowsers::LockInRestart
