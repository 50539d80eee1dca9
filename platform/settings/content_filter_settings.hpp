#pragma once

#include <optional>
#include <string>

namespace platform::settings {

// How the content filter names the programs behind flows. The defaults are the values the
// product ships with; tests and the bundle's Info.plist may replace them.
struct ContentFilterSettings {
  // The team whose seal marks the operating system's own programs. A program counts as the
  // system's own only when its identifier begins with "com.apple." and its bundle is sealed by
  // this team (whose key must also be pinned). None: no program counts as the system's.
  std::optional<std::string> systemTeam = std::nullopt;
  // Where a sealed bundle keeps the entitlements of its code, relative to the bundle.
  std::string entitlementsPath = "Contents/Entitlements.plist";
};

}  // namespace platform::settings
