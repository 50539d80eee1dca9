#include "platform/desktop/testing/fake_app_identities.hpp"

#include <algorithm>

namespace platform::desktop {

void FakeAppIdentities::set(pid_t pid, const AppIdentity& identity) {
  const std::lock_guard lock(mutex_);
  identities_[pid] = identity;
}

std::optional<AppIdentity> FakeAppIdentities::identify(const RunningApp& app) {
  const std::lock_guard lock(mutex_);
  const auto found = identities_.find(app.pid);
  if (found == identities_.end()) return std::nullopt;
  return found->second;
}

FixedDesktopEntries::FixedDesktopEntries(DesktopEntryList entries) {
  std::sort(entries.begin(), entries.end(),
            [](const DesktopEntry& a, const DesktopEntry& b) { return a.id < b.id; });
  entries_ = std::make_shared<const DesktopEntryList>(std::move(entries));
}

}  // namespace platform::desktop
