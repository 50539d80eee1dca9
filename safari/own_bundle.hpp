#pragma once

// What the handler knows of its own bundle: the identifier in the Info.plist
// of the bundle whose Contents/MacOS holds its executable. The identifier
// names its status file and chooses the service names it asks.

#include <filesystem>
#include <optional>
#include <string>

namespace safari {

// CFBundleIdentifier of the enclosing bundle's Contents/Info.plist; none
// outside a bundle, or when the file does not read or has no identifier.
std::optional<std::string> bundleIdentifier(const std::filesystem::path& executable);

}  // namespace safari
