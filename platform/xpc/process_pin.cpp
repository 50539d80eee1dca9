#include "platform/xpc/process_pin.hpp"

#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "platform/fs/safe_reader.hpp"

// Older C library headers lack the number of this newer system call.
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace platform::xpc {
namespace {

std::string procPath(pid_t pid, const char* leaf) {
  return "/proc/" + std::to_string(pid) + "/" + leaf;
}

// Field 22 of /proc/PID/stat, counted after the command name, which is in
// parentheses and may itself hold spaces and parentheses.
std::optional<std::uint64_t> startTimeOf(pid_t pid) {
  const auto bytes = fs::readFile(procPath(pid, "stat"), {.maxSize = 4096});
  if (!bytes) return std::nullopt;
  const std::string text = toString(*bytes);
  const auto close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // After ") " come field 3 (state) onwards; the start time is the 20th of them.
  std::size_t at = close + 1;
  for (int field = 3; field < 22; ++field) {
    at = text.find(' ', at + 1);
    if (at == std::string::npos) return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + at + 1, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

enum class Seen { shown, hidden, gone };

Seen executableOf(pid_t pid, std::optional<ProcessPin::Executable>& out) {
  struct stat status {};
  if (::stat(procPath(pid, "exe").c_str(), &status) == 0) {
    out = ProcessPin::Executable{status.st_dev, status.st_ino};
    return Seen::shown;
  }
  out.reset();
  return (errno == EACCES || errno == EPERM) ? Seen::hidden : Seen::gone;
}

}  // namespace

bool isRunning(int pidfd) {
  pollfd entry{pidfd, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&entry, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    // A pidfd becomes readable when its process exits.
    return ready == 0;
  }
}

std::optional<ProcessPin> pinProcess(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  ProcessPin pin;
  pin.pid = pid;
  pin.pidfd = fs::OwnedFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (!pin.pidfd.valid()) return std::nullopt;
  const auto start = startTimeOf(pid);
  if (!start || executableOf(pid, pin.executable) == Seen::gone) return std::nullopt;
  pin.startTime = *start;
  // Read while the pidfd shows the process running: the pid named it all along.
  if (!isRunning(pin.pidfd.get())) return std::nullopt;
  return pin;
}

bool unchanged(const ProcessPin& pin) {
  if (!pin.pidfd.valid()) return false;
  std::optional<ProcessPin::Executable> executable;
  if (executableOf(pin.pid, executable) == Seen::gone || executable != pin.executable) return false;
  if (startTimeOf(pin.pid) != pin.startTime) return false;
  return isRunning(pin.pidfd.get());
}

}  // namespace platform::xpc
