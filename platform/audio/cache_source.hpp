#pragma once

// Which locations a player may open. A note's address comes from a chat message, and a
// URI-dispatching engine would read descriptors ("fd://"), any local file or a device from it,
// so the player opens only a regular file inside the media cache, given as a path: the media
// store fetches an https attachment into the cache first.
//
//   auto file = cacheSource(location, cacheFolder);   // the resolved path, or nothing

#include <filesystem>
#include <optional>
#include <string>

namespace platform::audio {

// The location resolved (symlinks followed) when it is an absolute path naming a regular file
// under `cacheFolder`; nothing for any scheme ("file:", "https:", "fd:" ...), a relative path,
// a path that leaves the folder, a folder, a device or a missing file.
std::optional<std::filesystem::path> cacheSource(const std::string& location,
                                                 const std::filesystem::path& cacheFolder);

}  // namespace platform::audio
