#include "guardian/daemon/app_registry.hpp"

#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace guardian {
namespace {

constexpr std::size_t kMaxInfoPlist = 1024 * 1024;

}  // namespace

bool FolderAppRegistry::installed(std::string_view bundleIdentifier) {
  const auto folder = paths_.applicationsFolder();
  const auto names = platform::fs::listFolder(folder);
  if (!names) return false;
  for (const auto& name : *names) {
    if (!name.ends_with(".app")) continue;
    const auto bytes = platform::fs::readFileIfPresent(folder / name / "Contents" / "Info.plist",
                                                       {.maxSize = kMaxInfoPlist});
    if (!bytes || !*bytes) continue;
    const auto plist = platform::plist::parse(**bytes);
    if (plist && plist->stringAt({"CFBundleIdentifier"}) == bundleIdentifier) return true;
  }
  return false;
}

}  // namespace guardian
