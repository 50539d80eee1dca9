#pragma once

// The one safe reader of the system. It hands back an outcome rather than throwing, so a caller
// that treats an unreadable file as absent reads in a straight line:
//
//   auto bytes = platform::fs::readFileIfPresent(file, {.owner = 0, .maxSize = kMaxSize});
//   if (!bytes) log.error("%{public}s", {logPublic(bytes.error().what())});  // refused
//   else if (!*bytes) { /* no file */ }
//   else use(**bytes);
//
// and a caller that must fail throws the error where it decides to:
//
//   auto bytes = platform::fs::readFile(path);
//   if (!bytes) throw std::move(bytes).error();
//
// The error is FsError itself, the file layer's one error type, rather than a second value type
// beside it: it already carries what a caller branches on (its kind), the operation, path and
// errno, and the text callers log; it copies cheaply (its text is shared); and the writers still
// throw it, so a caller that rethrows a read's error gives the catchers above it the very type
// they catch for writes.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"
#include "platform/fs/fs_error.hpp"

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

// The file's bytes, or why they were refused: a symbolic link as the final
// path component (isLink), anything but a regular file (notRegular; a pipe is
// refused without blocking), the wrong owner (wrongOwner), forbidden mode
// bits (wrongMode), a file over the cap (tooLarge, not read beyond it), or
// what the system said (missing, notDirectory, io).
Outcome<Bytes, FsError> readFile(const std::filesystem::path& path,
                                 const ReadRequirements& requirements = {});

// readFile, with a missing file (or folder on its path) as nullopt; every
// other refusal is still an error.
Outcome<std::optional<Bytes>, FsError> readFileIfPresent(const std::filesystem::path& path,
                                                         const ReadRequirements& requirements = {});

}  // namespace platform::fs
