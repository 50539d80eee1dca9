#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform::fs {

// The system calls the atomic writer makes, behind an interface so tests can
// make any one of them fail. Every call follows the POSIX convention: -1 with
// errno set on failure.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;

  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  // A second name for a file; never replaces what is at `to` (EEXIST).
  virtual int link(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
};

// The real calls. Tests derive from it and override the one call they break.
class SystemFileSystemCalls : public FileSystemCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int fsync(int fd) override;
  int fchown(int fd, uid_t owner, gid_t group) override;
  int fchmod(int fd, mode_t mode) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int link(const char* from, const char* to) override;
  int unlink(const char* path) override;
};

}  // namespace platform::fs
