#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/core/bytes.hpp"

namespace platform::fs {

// Files larger than this are refused unless the caller sets another cap.
inline constexpr std::size_t kDefaultMaxReadSize = 64 * 1024 * 1024;

// What a file must be for its contents to be trusted. The checks run on the
// opened descriptor, so the file checked is the file read.
struct ReadRequirements {
  std::optional<uid_t> owner = std::nullopt;  // required owner, e.g. 0 for root-owned files
  mode_t forbiddenModeBits = 0;               // e.g. 0022: refuse group- or other-writable files
  std::size_t maxSize = kDefaultMaxReadSize;
};

// The one safe reader of the system. It refuses a symbolic link as the final
// path component (isLink), anything but a regular file (notRegular; a pipe is
// refused without blocking), the wrong owner (wrongOwner), forbidden mode
// bits (wrongMode) and a file over the cap (tooLarge, not read beyond it).
// Throws FsError.
Bytes readFile(const std::filesystem::path& path, const ReadRequirements& requirements = {});

// readFile, with a missing file (or folder on its path) as nullopt; every
// other refusal still throws.
std::optional<Bytes> readFileIfPresent(const std::filesystem::path& path,
                                       const ReadRequirements& requirements = {});

}  // namespace platform::fs
