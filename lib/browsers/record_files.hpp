#pragma once

// Storing what the hosts learn from browser extensions in the shared
// folder: beat files, request files and usage records. Their names are built
// from what an extension reported (browser, profile, sequence), so each name
// is checked here, where the file is written, whatever its maker checked.
//
//   if (auto written = RecordFiles::writeUsage(shared.usage(), *step.usage)) nudge();
//
// Every function writes whole files atomically and throws
// platform::fs::FsError when the file system fails.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "lib/browsers/host_request.hpp"
#include "lib/browsers/native_beat.hpp"
#include "lib/browsers/site_usage.hpp"

namespace MacBrowsers::RecordFiles {

// The longest name written, well inside the file system's limit together
// with the temporary name made from it.
inline constexpr std::size_t maxNameLength = 200;

// A name that stays one file of its folder and is taken by its readers:
// no "/" or NUL, no leading ".", at most maxNameLength bytes, ending ".json"
// (temporary files never end so, as readers take every "*.json").
bool isSafeName(std::string_view name);

// Replaces the beat file of that name. False, with nothing written, for an
// unsafe name or a beat that cannot be encoded.
bool writeBeat(const std::filesystem::path& folder, std::string_view name,
               const NativeMessage::Beat& beat);

// Writes the request into the folder, made with its parents when missing.
// An adoption replaces its profile's unread one; every other request gets a
// file of its own, with a random suffix when its name is taken. The file
// written, or none for an unsafe name or a request that cannot be encoded.
std::optional<std::filesystem::path> writeRequest(const std::filesystem::path& folder,
                                                  const HostRequest& request);

// Writes the record into the folder, made with its parents when missing,
// in a file of its own: while its name is taken, another writer having used
// it in the same millisecond, the record's `seq` is bumped. The record as
// written, or none for an unsafe name or a record that cannot be encoded.
std::optional<SiteUsage> writeUsage(const std::filesystem::path& folder, SiteUsage usage);

}  // namespace MacBrowsers::RecordFiles
