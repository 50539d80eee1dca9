#pragma once

// The browsers' native-messaging host manifests. The guardian keeps the
// system-wide copies of every installed browser right, looks into each
// person's home for a manifest of the same name that would send the browser
// to another program, and deletes the system copies when the machine is
// left.
//
//   HostManifests manifests({paths, apps, log}, hostPath, deployment);
//   manifests.write();                       // every check
//   auto shadowed = manifests.shadowed(accounts);

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "guardian/daemon/app_registry.hpp"
#include "lib/browsers/extension_deployment.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class HostManifests {
 public:
  // A manifest in a home larger than this is not one the host wrote.
  static constexpr std::size_t kMaxUserManifest = 64 * 1024;

  struct Dependencies {
    platform::Paths paths;
    AppRegistry& apps;
    platform::Logger log;  // the "manifests" log
  };

  // `hostPath`: the native host's executable beside the daemon's own;
  // nothing when the daemon does not know where it runs from. `deployment`:
  // the extension identities the manifests admit, as the application names
  // them.
  HostManifests(Dependencies dependencies, std::optional<std::filesystem::path> hostPath,
                MacBrowsers::ExtensionDeployment deployment = {});

  // Writes each installed browser's manifest where it is missing, differs,
  // or lies in a file or folder that someone other than root could change.
  // Nothing when the host is missing or not executable.
  void write();

  // Whether a home of these accounts (name to home) holds a manifest that
  // would shadow the host; absent without a host path or without accounts.
  // A file there that cannot be read safely (a link, not a regular file,
  // too large, unreadable) counts as shadowing.
  std::optional<bool> shadowed(
      const std::optional<std::map<std::string, std::filesystem::path>>& accounts);

  // Deletes every system manifest of every browser (homes are left alone).
  // The log takes the leave flow's lines.
  void remove(const platform::Logger& leaveLog);

  const std::optional<std::filesystem::path>& hostPath() const { return hostPath_; }

 private:
  bool rootAlone(const std::filesystem::path& file) const;
  bool shadowsHost(const std::filesystem::path& file) const;

  Dependencies deps_;
  std::optional<std::filesystem::path> hostPath_;
  MacBrowsers::ExtensionDeployment deployment_;
};

}  // namespace guardian
