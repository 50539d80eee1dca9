/*
 * Adds FD_CLOEXEC to a descriptor's flags, with a second fcntl only when it is missing.
 */
#include "platform/fs/close_on_exec.hpp"

#include <fcntl.h>

namespace platform::fs {

bool markCloseOnExec(int fd) {
  const int flags = ::fcntl(fd, F_GETFD);
  if (flags < 0) return false;
  return (flags & FD_CLOEXEC) != 0 || ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0;
}

}  // namespace platform::fs
