#include "guardian/daemon/app_registry.hpp"

#include "platform/fs/folders.hpp"

namespace guardian {

// The same rule as the desktop layer's (platform/desktop/app_identity_entries.hpp), which the
// guardian does not link: it carries the window system.
std::vector<std::string> DesktopEntryAppRegistry::desktopIds(
    std::string_view bundleIdentifier) const {
  for (const auto& alias : ids_.aliases) {
    if (alias.identifier == bundleIdentifier) return alias.desktopIds;
  }
  return {std::string(bundleIdentifier) + ".desktop"};
}

bool DesktopEntryAppRegistry::installed(std::string_view bundleIdentifier) {
  for (const auto folder : kSystemApplicationFolders) {
    for (const auto& id : desktopIds(bundleIdentifier)) {
      const auto entry = paths_.resolve(folder) / id;
      const auto status = platform::fs::statNoFollow(entry).valueOr(std::nullopt);
      if (status && status->type == platform::fs::FileType::regular) return true;
    }
  }
  return false;
}

}  // namespace guardian
