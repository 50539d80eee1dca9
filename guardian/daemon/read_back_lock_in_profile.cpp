#include "guardian/daemon/read_back_lock_in_profile.hpp"

#include "lib/browsers/lock_in_profile.hpp"
#include "lib/browsers/lock_in_read_back.hpp"
#include "lib/browsers/managed_preferences.hpp"

namespace guardian {

std::optional<bool> ReadBackLockInProfile::installed() {
  const auto source = MacBrowsers::systemManagedPreferences(paths_);
  return MacBrowsers::LockInReadBack::read(MacBrowsers::LockInProfile::current(), *source)
      .present();
}

}  // namespace guardian
