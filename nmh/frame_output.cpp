#include "nmh/frame_output.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace nmh {

namespace {

// Waits until the descriptor takes more bytes; false when it never will.
bool waitWritable(int fd) {
  pollfd entry{.fd = fd, .events = POLLOUT, .revents = 0};
  while (true) {
    const int ready = ::poll(&entry, 1, -1);
    if (ready > 0) return (entry.revents & (POLLERR | POLLNVAL)) == 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

bool FdOutput::write(platform::ByteView frame) {
  std::size_t done = 0;
  while (done < frame.size()) {
    const ssize_t written = ::write(fd_, frame.data() + done, frame.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitWritable(fd_)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace nmh
