#pragma once

// An exclusive lock held across processes on a small lock file of its own,
// for a file that is replaced whole (a lock on the replaced file itself
// would be lost with its inode at every rename):
//
//   {
//     const FileLock lock(folder / ".status.json.lock");   // waits for other holders
//     auto status = read();  change(status);  write(status);
//   }                                                       // released here
//
// The lock file is created when missing (mode 0600, never through a link)
// and left in place. When it cannot be opened or locked the holder goes on
// unlocked: `held()` says so, and the caller's own atomic write still keeps
// readers from ever seeing a part of a file.

#include <filesystem>

#include "platform/fs/owned_fd.hpp"

namespace safari {

class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return held_; }

 private:
  platform::fs::OwnedFd fd_;
  bool held_ = false;
};

}  // namespace safari
