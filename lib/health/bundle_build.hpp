#pragma once

// The build number of an application bundle, as the guardian's keeper and update flow compare
// builds and the extension tells its peers its own; and the bundle's description it is read from:
//
//   const auto installed = MacHealth::bundleBuild(paths.application());   // 412, or nothing
//   const auto packaged = MacHealth::buildNumber(*info.stringAt({"CFBundleVersion"}));

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/plist/property_list.hpp"

namespace MacHealth {

// "CFBundleVersion" text as a build: an optional sign and decimal digits, within 64 bits;
// nothing for anything else ("", "1.2.3", " 7", "7 ").
std::optional<std::int64_t> buildNumber(std::string_view text);

// The bundle's Contents/Info.plist; nothing when that file is missing, a link, over 1 MiB or
// no property list.
std::optional<platform::plist::Value> bundleInfo(const std::filesystem::path& bundle);

// The build of the bundle's Contents/Info.plist ("CFBundleVersion" as buildNumber reads it);
// nothing when bundleInfo has none, or it holds no such build.
std::optional<std::int64_t> bundleBuild(const std::filesystem::path& bundle);

}  // namespace MacHealth
