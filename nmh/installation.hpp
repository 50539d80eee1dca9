#pragma once

// Where the host was started from, and what follows from it. A browser starts the host from the
// application its manifest names, with nothing to say but the caller: the system root is the
// folder the application is installed under (the one holding "Applications/Marvane.app"; "/" for
// an installation as the system keeps it), and the extension's identities are the ones the
// application ships with. An executable outside an application keeps "/" and the shipped
// identities.
//
//   const auto installation = nmh::Installation::of(platform::codesign::ownExecutablePath());
//   nmh::runHost({.paths = platform::Paths(installation.root), .extension = installation.extension,
//   ...});

#include <filesystem>
#include <optional>

#include "lib/browsers/marvane_extension.hpp"

namespace nmh {

struct Installation {
  std::filesystem::path root = "/";
  MacBrowsers::MarvaneExtension extension{};

  // Never throws: an extension file that cannot be read or is unfit leaves the shipped
  // identities, and with them the shipped extension alone may talk to the host.
  static Installation of(const std::optional<std::filesystem::path>& executable);

  // The system root of an application bundle at <root>/Applications/<name>.app; nothing
  // elsewhere.
  static std::optional<std::filesystem::path> rootOf(const std::filesystem::path& appBundle);
};

}  // namespace nmh
