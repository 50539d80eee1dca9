#pragma once

// Keeps a file that could not be read before a writer replaces it, so nothing
// stored is lost without a copy:
//
//   if (!decoded) platform::fs::moveAside(file);   // then write the file anew
//
// The file is renamed within its folder to the first free name of
// "<name>.damaged", "<name>.damaged-2" ... "<name>.damaged-100". A rename
// never replaces an earlier copy, so every damaged version is kept, up to a
// hundred. The copy keeps the file's own modification time, which says when
// it was last written; no time goes into its name.

#include <filesystem>
#include <optional>

namespace platform::fs {

// The most copies kept of one file.
inline constexpr int kMostDamagedCopies = 100;

// Renames whatever is at the path (a file, a link, a folder) to its first
// free damaged name and answers that name; nothing when there was nothing to
// move. Throws FsError when it cannot be moved, every name being taken
// included (io, EEXIST).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

}  // namespace platform::fs
