#pragma once

// The identities of the product's extension as one installation names them. They ship with the
// application, in "Contents/Resources/extension.json" beside the programs that need them: the
// guardian, which writes the browsers' host manifests, and the native host, which checks who
// started it. Without the file the shipped identities hold and no development extension is
// admitted. A development build names its development extension there, and the manifests then
// admit that one too.
//
//   {"development": "<32 letters a-p>"}          also "chrome", "edge" (text or null), "firefox"
//
//   auto deployment = ExtensionDeployment::readFrom(appBundle);   // throws naming the file
//   NativeHostManifest::json(browser, host, deployment.development, deployment.ids);

#include <filesystem>
#include <string_view>

#include "lib/browsers/marvane_extension.hpp"
#include "platform/core/bytes.hpp"

namespace MacBrowsers {

struct ExtensionDeployment {
  static constexpr std::string_view kFileName = "extension.json";

  MarvaneExtension ids{};
  MarvaneExtension::Development development = MarvaneExtension::Development::excluded;

  // The file of an application bundle.
  static std::filesystem::path fileIn(const std::filesystem::path& appBundle);

  // The identities a file's bytes name over the shipped ones. Throws std::invalid_argument for
  // anything but an object of the four keys, each a Chromium id of 32 letters "a" to "p" (or
  // null for "edge"), or a Firefox add-on id for "firefox".
  static ExtensionDeployment parse(platform::ByteView bytes);

  // The application's file, when there is one: a regular file, no link, root's and writable by
  // no one else, since whoever names the extension chooses who may start the host. Throws,
  // naming the file, when it is there but unfit or unreadable.
  static ExtensionDeployment readFrom(const std::filesystem::path& appBundle);

  bool operator==(const ExtensionDeployment&) const = default;
};

}  // namespace MacBrowsers
