#include "agent/services/shell/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/core/bytes.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneShell {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether an agent, a process running this process's own program, holds the lock on `fd`.
bool heldByAnAgent(int fd) {
  struct stat file {
  }, self{};
  if (::fstat(fd, &file) != 0 || ::stat("/proc/self/exe", &self) != 0) return false;
  const auto bytes = platform::fs::readFile("/proc/locks", {.maxSize = 4 * 1024 * 1024});
  if (!bytes) return false;
  for (const pid_t holder : lockHoldersIn(platform::toString(*bytes), file.st_dev, file.st_ino)) {
    struct stat program {};
    const std::string exe = "/proc/" + std::to_string(holder) + "/exe";
    if (::stat(exe.c_str(), &program) == 0 && sameFile(program, self)) return true;
  }
  return false;
}

}  // namespace

std::vector<pid_t> lockHoldersIn(std::string_view locks, dev_t device, ino_t inode) {
  std::vector<pid_t> holders;
  std::size_t at = 0;
  while (at < locks.size()) {
    const auto end = std::min(locks.find('\n', at), locks.size());
    const std::string line(locks.substr(at, end - at));
    at = end + 1;
    // "1: FLOCK  ADVISORY  WRITE 2301 fe:01:1234 0 EOF"; a waiter's line has "->" after the id.
    char kind[16] = {}, mode[16] = {}, access[16] = {};
    long pid = 0;
    unsigned major = 0, minor = 0;
    unsigned long long node = 0;
    if (line.find("->") != std::string::npos ||
        std::sscanf(line.c_str(), "%*d: %15s %15s %15s %ld %x:%x:%llu", kind, mode, access, &pid,
                    &major, &minor, &node) != 7)
      continue;
    if (pid > 0 && node == inode && major == ::major(device) && minor == ::minor(device))
      holders.push_back(static_cast<pid_t>(pid));
  }
  return holders;
}

std::optional<InstanceLock> InstanceLock::take(const std::filesystem::path& file, Result* result) {
  const auto say = [&](Result r) {
    if (result) *result = r;
  };
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    say(Result::unavailable);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    const Result why = !held               ? Result::unavailable
                       : heldByAnAgent(fd) ? Result::heldElsewhere
                                           : Result::heldByStranger;
    ::close(fd);
    say(why);
    return std::nullopt;
  }
  say(Result::taken);
  return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace MarvaneShell
