/*
 * Passes each call of the interface straight to the system call of the same name and returns its
 * result with errno as left, so retrying after EINTR or a short write is up to the caller.
 */
#include "platform/fs/file_system_calls.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

// The mode counts only when the flags create a file, and the umask then narrows it.
int SystemFileSystemCalls::open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

ssize_t SystemFileSystemCalls::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int SystemFileSystemCalls::fsync(int fd) { return ::fsync(fd); }

int SystemFileSystemCalls::fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int SystemFileSystemCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemFileSystemCalls::close(int fd) { return ::close(fd); }

int SystemFileSystemCalls::rename(const char* from, const char* to) { return ::rename(from, to); }

int SystemFileSystemCalls::link(const char* from, const char* to) { return ::link(from, to); }

int SystemFileSystemCalls::unlink(const char* path) { return ::unlink(path); }

}  // namespace platform::fs
