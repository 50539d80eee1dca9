#include "guardian/daemon/host_manifests.hpp"

#include <unistd.h>

#include <utility>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/native_host_manifest.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {
namespace {

using MacBrowsers::LockedBrowser;
using platform::logPrivate;
using platform::logPublic;

constexpr std::size_t kMaxSystemManifest = 64 * 1024;

bool executable(const std::filesystem::path& path) {
  const auto status = platform::fs::statNoFollow(path).valueOr(std::nullopt);
  return status && status->type == platform::fs::FileType::regular &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string browserWord(LockedBrowser browser) { return std::string(platform::rawValue(browser)); }

// Whether this system keeps a manifest at `path`, in `folder`: a folder kept only where the
// system has the one above it (a second library folder) is skipped elsewhere.
bool keptOnThisSystem(const MacBrowsers::NativeHostFolder& folder,
                      const std::filesystem::path& path) {
  if (folder.kept == MacBrowsers::NativeHostFolder::Kept::always) return true;
  const auto above =
      platform::fs::statNoFollow(path.parent_path().parent_path()).valueOr(std::nullopt);
  return above && above->type == platform::fs::FileType::directory;
}

}  // namespace

HostManifests::HostManifests(Dependencies dependencies,
                             std::optional<std::filesystem::path> hostPath,
                             MacBrowsers::ExtensionDeployment deployment)
    : deps_(std::move(dependencies)),
      hostPath_(std::move(hostPath)),
      deployment_(std::move(deployment)) {}

// The file and every folder above it up to the system root belong to root
// and are writable by nobody else.
bool HostManifests::rootAlone(const std::filesystem::path& file) const {
  const auto& root = deps_.paths.root();
  auto at = file;
  while (true) {
    const auto status = platform::fs::statNoFollow(at).valueOr(std::nullopt);
    if (!status || status->owner != 0 || (status->mode & 022) != 0) return false;
    if (at == root || !at.has_relative_path() || at.parent_path() == at) return true;
    at = at.parent_path();
  }
}

void HostManifests::write() {
  if (!hostPath_ || !executable(*hostPath_)) return;
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    if (!deps_.apps.installed(MacBrowsers::bundleID(browser))) continue;
    platform::Bytes bytes;
    try {
      bytes = MacBrowsers::NativeHostManifest::json(browser, hostPath_->string(),
                                                    deployment_.development, deployment_.ids);
    } catch (const std::exception&) {
      continue;
    }
    for (const auto& folder : MacBrowsers::nativeHostFolders(browser)) {
      const auto path =
          deps_.paths.resolve(MacBrowsers::NativeHostManifest::locationIn(folder.path));
      if (!keptOnThisSystem(folder, path)) continue;
      // A link, a folder or an oversized file in its place is replaced below.
      const auto present = platform::fs::readFileIfPresent(path, {.maxSize = kMaxSystemManifest});
      if (present && *present == bytes && rootAlone(path)) continue;
      try {
        platform::fs::createFolder(path.parent_path(), {.mode = 0755});
        platform::fs::writeFileAtomically(path, bytes, {.mode = 0644, .owner = 0, .group = 0});
        deps_.log.notice("manifest written for %{public}s", {logPublic(browserWord(browser))});
      } catch (const std::exception& failure) {
        deps_.log.error("manifest for %{public}s: %{public}s",
                        {logPublic(browserWord(browser)), logPublic(failure.what())});
      }
    }
  }
}

// A manifest that cannot be read or decoded shadows as a foreign one does; no file at all
// shadows nothing.
bool HostManifests::shadowsHost(const std::filesystem::path& file) const {
  const auto bytes = platform::fs::readFileIfPresent(file, {.maxSize = kMaxUserManifest});
  if (bytes && !*bytes) return false;
  if (!bytes) return true;
  try {
    return MacBrowsers::NativeHostManifest::shadows(**bytes, hostPath_->string());
  } catch (const platform::json::DecodeError&) {
    return true;
  }
}

std::optional<bool> HostManifests::shadowed(
    const std::optional<std::map<std::string, std::filesystem::path>>& accounts) {
  if (!hostPath_ || !accounts) return std::nullopt;
  for (const auto& [name, home] : *accounts) {
    if (home.empty()) continue;
    for (const auto browser : platform::allCases<LockedBrowser>()) {
      for (const auto& location :
           MacBrowsers::NativeHostManifest::userLocations(browser, home.string())) {
        if (!shadowsHost(deps_.paths.resolve(location))) continue;
        deps_.log.notice("a manifest in %{private}s's home shadows Marvane's in %{public}s",
                         {logPrivate(name), logPublic(browserWord(browser))});
        return true;
      }
    }
  }
  return false;
}

void HostManifests::remove(const platform::Logger& leaveLog) {
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    for (const auto& location : MacBrowsers::NativeHostManifest::locations(browser)) {
      try {
        platform::fs::removeFile(deps_.paths.resolve(location));
      } catch (const std::exception& failure) {
        leaveLog.error("leave: host file for %{public}s: %{public}s",
                       {logPublic(browserWord(browser)), logPublic(failure.what())});
      }
    }
  }
}

}  // namespace guardian
