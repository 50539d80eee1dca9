#pragma once

// Creating a file that must not exist yet, atomically: readers never see a
// part of it, and of two writers racing for one name exactly one wins.

#include <filesystem>

#include "platform/core/bytes.hpp"
#include "platform/fs/atomic_writer.hpp"

namespace MacBrowsers {

// Writes the bytes under the path unless something already has that name:
// then it gives false, writes nothing and leaves the existing file alone.
// The bytes go to a temporary file (named as the atomic writer names its
// own, so listings skip it), which is then linked under the path; a link
// never replaces. Throws platform::fs::FsError.
bool createFileExclusively(const std::filesystem::path& path, platform::ByteView bytes,
                           const platform::fs::WriteOptions& options = {});

}  // namespace MacBrowsers
