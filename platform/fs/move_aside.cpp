/*
 * Lets the rename itself find out whether a name is taken, going on to the next number only on
 * EEXIST.
 */
#include "platform/fs/move_aside.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <string>

#include "platform/fs/fs_error.hpp"

namespace platform::fs {

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    std::string name = file.native() + ".damaged";
    // Copy 1 of "a" becomes "a.damaged", copy 2 "a.damaged-2".
    if (copy > 1) name += "-" + std::to_string(copy);
    // RENAME_NOREPLACE checks for a free name and takes it in one step.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      return name;
    }
    // A missing folder on the path gives ENOENT too, so it also counts as nothing to move.
    if (errno == ENOENT) return std::nullopt;
    if (errno != EEXIST) throw FsError::fromErrno("move aside", file, errno);
  }
  throw FsError::fromErrno("move aside", file, EEXIST);
}

}  // namespace platform::fs
