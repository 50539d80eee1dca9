#pragma once

// Our own copy of an application bundle: every folder, file and link as it
// is (links copied as links, never followed), with the modes they have, owned
// by the copier.

#include <filesystem>

namespace guardian {

// Copies `from` to `to`, which must not exist. Throws
// std::filesystem::filesystem_error.
void copyBundle(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes whatever is at the path; false when it could not.
bool removeTree(const std::filesystem::path& path);

}  // namespace guardian
