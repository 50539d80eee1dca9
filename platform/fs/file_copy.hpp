#pragma once

// A copy of a file over whatever is at the target, that never deletes first: the user's old
// file stays whole until the copy is complete, and choosing the source itself as the target
// touches nothing.
//
//   auto done = platform::fs::copyFileReplacing(cacheFile, chosen);   // throws FsError
//   if (done == platform::fs::CopyResult::sameFile) { /* already there */ }

#include <cstddef>
#include <filesystem>

#include "platform/fs/file_system_calls.hpp"

namespace platform::fs {

enum class CopyResult {
  copied,    // the target now holds the source's bytes
  sameFile,  // the target is the source (one device and inode): nothing was touched
};

struct CopyOptions {
  // The largest source copied; a larger one is refused as tooLarge.
  std::size_t maxSize = 512 * 1024 * 1024;
  // The copy's permission bits, set exactly.
  mode_t mode = 0644;
};

class FileCopier {
 public:
  explicit FileCopier(FileSystemCalls& calls) : calls_(calls) {}

  // Reads the source (a regular file, not a link) and writes it through the atomic writer: a
  // temporary file in the target's folder, synced, renamed over the target. A link at the
  // target is replaced, never followed. Throws FsError; the old target is then unchanged.
  CopyResult copy(const std::filesystem::path& source, const std::filesystem::path& target,
                  const CopyOptions& options = {}) const;

 private:
  FileSystemCalls& calls_;
};

// FileCopier with the real system calls.
CopyResult copyFileReplacing(const std::filesystem::path& source,
                             const std::filesystem::path& target, const CopyOptions& options = {});

}  // namespace platform::fs
