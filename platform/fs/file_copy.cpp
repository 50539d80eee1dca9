#include "platform/fs/file_copy.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace platform::fs {

namespace {

// Whether the target names the source itself: the same inode on the same device. A link at
// the target is looked at itself, as the copy replaces it rather than follows it.
bool targetIsSource(const std::filesystem::path& source, const std::filesystem::path& target) {
  struct stat from {};
  struct stat to {};
  if (::stat(source.c_str(), &from) != 0) {
    throw FsError::fromErrno("stat", source, errno);
  }
  if (::lstat(target.c_str(), &to) != 0) {
    if (errno == ENOENT) {
      return false;
    }
    throw FsError::fromErrno("lstat", target, errno);
  }
  return from.st_dev == to.st_dev && from.st_ino == to.st_ino;
}

}  // namespace

CopyResult FileCopier::copy(const std::filesystem::path& source,
                            const std::filesystem::path& target, const CopyOptions& options) const {
  if (targetIsSource(source, target)) {
    return CopyResult::sameFile;
  }
  auto bytes = readFile(source, {.maxSize = options.maxSize});
  if (!bytes) {
    throw std::move(bytes).error();
  }
  AtomicFileWriter(calls_).write(target, *bytes, {.mode = options.mode});
  return CopyResult::copied;
}

CopyResult copyFileReplacing(const std::filesystem::path& source,
                             const std::filesystem::path& target, const CopyOptions& options) {
  SystemFileSystemCalls calls;
  return FileCopier(calls).copy(source, target, options);
}

}  // namespace platform::fs
