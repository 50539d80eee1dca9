#pragma once

// The build number of an application bundle, as the keeper and the update flow compare builds:
//
//   const auto installed = MacUpdate::bundleBuild(paths.application());   // 412, or nothing
//   const auto packaged = MacUpdate::buildNumber(*info.stringAt({"CFBundleVersion"}));

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace MacUpdate {

// "CFBundleVersion" text as a build: an optional sign and decimal digits, within 64 bits;
// nothing for anything else ("", "1.2.3", " 7", "7 ").
std::optional<std::int64_t> buildNumber(std::string_view text);

// The build of the bundle's Contents/Info.plist ("CFBundleVersion" as buildNumber reads it);
// nothing when that file is missing, a link, over 1 MiB or no property list, or holds no
// such build.
std::optional<std::int64_t> bundleBuild(const std::filesystem::path& bundle);

}  // namespace MacUpdate
