#include "platform/desktop/app_identity.hpp"

#include <map>

namespace platform::desktop {

std::vector<RunningApplication> applicationsAmong(const std::vector<RunningApp>& processes,
                                                  AppIdentities& identities) {
  std::map<pid_t, std::optional<AppIdentity>> identified;
  for (const auto& process : processes) identified[process.pid] = identities.identify(process);
  std::vector<RunningApplication> applications;
  for (const auto& process : processes) {
    const auto& identity = identified[process.pid];
    if (!identity) continue;
    const auto parent = identified.find(process.parent);
    if (parent != identified.end() && parent->second &&
        parent->second->identifier == identity->identifier) {
      continue;
    }
    applications.push_back(RunningApplication{process, *identity});
  }
  return applications;
}

}  // namespace platform::desktop
