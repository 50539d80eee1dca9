#include "guardian/daemon/app_registry.hpp"

#include "platform/desktop/app_identity_entries.hpp"
#include "platform/fs/folders.hpp"

namespace guardian {

bool DesktopEntryAppRegistry::installed(std::string_view bundleIdentifier) {
  for (const auto folder : kSystemApplicationFolders) {
    for (const auto& id : platform::desktop::desktopIdsFor(bundleIdentifier, ids_)) {
      const auto entry = paths_.resolve(folder) / id;
      const auto status = platform::fs::statNoFollow(entry).valueOr(std::nullopt);
      if (status && status->type == platform::fs::FileType::regular) return true;
    }
  }
  return false;
}

}  // namespace guardian
