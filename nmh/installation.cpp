/*
 * Derives the host's system root and extension identities from the application bundle around its
 * executable, keeping the defaults for whatever cannot be found.
 */
#include "nmh/installation.hpp"

#include <exception>

#include "lib/browsers/extension_deployment.hpp"
#include "lib/ipc/bundle_trust.hpp"

namespace nmh {

std::optional<std::filesystem::path> Installation::rootOf(const std::filesystem::path& appBundle) {
  const auto folder = appBundle.parent_path();
  // /Applications/Marvane.app gives "/", and /tmp/t/Applications/Marvane.app gives /tmp/t; a
  // relative Applications/Marvane.app has no folder above it and gives nothing.
  if (folder.filename() != "Applications" || !folder.has_parent_path()) return std::nullopt;
  return folder.parent_path();
}

Installation Installation::of(const std::optional<std::filesystem::path>& executable) {
  Installation installation;
  const auto app = executable ? MacIPC::BundleTrust::enclosingApp(*executable) : std::nullopt;
  if (!app) return installation;
  if (const auto root = rootOf(*app)) installation.root = *root;
  try {
    installation.extension = MacBrowsers::ExtensionDeployment::readFrom(*app).ids;
  } catch (const std::exception&) {
    // The shipped identities stand.
  }
  return installation;
}

}  // namespace nmh
