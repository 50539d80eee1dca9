/*
 * Turns inotify events on one folder into callbacks that carry a file name. The constructor opens
 * the inotify descriptor, its watch and an eventfd, then starts a thread that sleeps in poll on
 * both descriptors. run() reads a batch of events and deliver() splits it up. stop() writes to the
 * eventfd to end the loop and joins, and the destructor closes the descriptors only after that.
 */
#include "platform/fs/folder_watcher.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"

namespace platform::fs {

namespace {

constexpr std::uint32_t kEvents = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                  IN_DELETE | IN_ONLYDIR | IN_EXCL_UNLINK;

}  // namespace

FolderWatcher::FolderWatcher(const std::filesystem::path& folder, Callback onChange)
    : onChange_(std::move(onChange)) {
  inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotifyFd_ < 0) throw FsError::fromErrno("watch folder", folder, errno);
  if (::inotify_add_watch(inotifyFd_, folder.c_str(), kEvents) < 0) {
    // Saved first, since close() may change errno.
    const int error = errno;
    ::close(inotifyFd_);
    throw FsError::fromErrno("watch folder", folder, error);
  }
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) {
    const int error = errno;
    ::close(inotifyFd_);
    throw FsError::fromErrno("watch folder", folder, error);
  }
  // Started last, so run() finds both descriptors open.
  thread_ = std::thread([this] { run(); });
}

FolderWatcher::~FolderWatcher() {
  stop();
  ::close(wakeFd_);
  ::close(inotifyFd_);
}

void FolderWatcher::stop() {
  // A second caller waits here until the first has joined, then finds the thread no longer
  // joinable.
  const std::lock_guard lock(stopMutex_);
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  // An eventfd write of 1 cannot fail short of an overflowing counter, which
  // a single writer never reaches.
  [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
}

void FolderWatcher::run() {
  alignas(inotify_event) char buffer[16 * 1024];
  pollfd fds[2] = {{inotifyFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;  // cannot wait any more; stop() still joins cleanly
    }
    // Checked before the inotify descriptor, so events still queued at a stop are dropped.
    if (fds[1].revents != 0) return;
    if (fds[0].revents & (POLLERR | POLLNVAL)) return;
    if ((fds[0].revents & POLLIN) == 0) continue;
    const ssize_t size = ::read(inotifyFd_, buffer, sizeof buffer);
    if (size <= 0) continue;  // EAGAIN or EINTR: poll again
    deliver(buffer, static_cast<std::size_t>(size));
  }
}

void FolderWatcher::deliver(const char* buffer, std::size_t size) {
  std::size_t offset = 0;
  while (offset + sizeof(inotify_event) <= size) {
    inotify_event event;
    std::memcpy(&event, buffer + offset, sizeof event);
    const char* name = buffer + offset + sizeof(inotify_event);
    // event.len counts the null bytes that pad the name: "a.txt" may come with a len of 16, and
    // strnlen then finds its 5 characters.
    offset += sizeof(inotify_event) + event.len;
    // Tested before the length, since an overflow event carries no name and would be skipped
    // below.
    if (event.mask & IN_Q_OVERFLOW) {
      onChange_(std::string());
      continue;
    }
    if (event.len == 0) continue;  // about the folder itself
    const std::string text(name, ::strnlen(name, event.len));
    if (text.empty() || isTemporaryFileName(text)) continue;
    onChange_(text);
  }
}

}  // namespace platform::fs
