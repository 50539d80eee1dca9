#include "guardian/daemon/app_registry.hpp"

#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace guardian {
namespace {

constexpr std::size_t kMaxInfoPlist = 1024 * 1024;

}  // namespace

bool FolderAppRegistry::installed(std::string_view bundleIdentifier) {
  const auto folder = paths_.applicationsFolder();
  std::vector<std::string> names;
  try {
    names = platform::fs::listFolder(folder);
  } catch (const platform::fs::FsError&) {
    return false;
  }
  for (const auto& name : names) {
    if (!name.ends_with(".app")) continue;
    try {
      const auto bytes = platform::fs::readFileIfPresent(folder / name / "Contents" / "Info.plist",
                                                         {.maxSize = kMaxInfoPlist});
      if (!bytes) continue;
      const auto plist = platform::plist::parse(*bytes);
      if (plist && plist->stringAt({"CFBundleIdentifier"}) == bundleIdentifier) return true;
    } catch (const platform::fs::FsError&) {
      continue;
    }
  }
  return false;
}

}  // namespace guardian
