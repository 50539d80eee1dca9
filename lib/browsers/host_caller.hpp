#pragma once

// Who started the native host: the browser (from the app that launched it)
// and the extension (from the arguments browsers pass to a host).
//
//   auto caller = HostCaller::identify(arguments, parentBundleID);
//   if (caller.extensionID && !caller.isMarvane()) ...   // someone else's extension

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_extension.hpp"

namespace MacBrowsers {

struct HostCaller {
  std::optional<LockedBrowser> browser{};
  std::optional<std::string> extensionID{};

  // The extension id is one of the product's own.
  bool isMarvane(const MarvaneExtension& extension = {}) const;
  // No extension is named: the host was not started for a browser extension.
  bool isByHand() const { return !extensionID.has_value(); }

  // `arguments` without the program's own path. The first
  // "chrome-extension://" origin decides the id; otherwise a manifest path
  // ending ".json" followed by a Firefox add-on id means Firefox. A parent
  // app that is a known browser decides the browser.
  static HostCaller identify(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& parentBundleID);

  // The path up to and including its first component, from the root, that
  // ends in ".app" (case-sensitive); none without one.
  static std::optional<std::string> outermostApp(std::string_view path);

  // The id of a Chromium origin: exactly 32 letters "a" to "p" after
  // "chrome-extension://", up to the first "/".
  static std::optional<std::string> chromeExtensionID(std::string_view origin);
  // 1 to 80 characters, each a letter or number of any script, "@", ".",
  // "-", "_", "{" or "}"; holding "@" or wrapped in braces.
  static bool isFirefoxAddonID(std::string_view text);

  bool operator==(const HostCaller&) const = default;
};

}  // namespace MacBrowsers
