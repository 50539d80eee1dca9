#include "platform/xpc/process_pin.hpp"

#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

// Older C library headers lack the number of this newer system call.
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace platform::xpc {
namespace {

// Memory maps of large programs run to a few hundred kilobytes.
constexpr std::size_t kMaxMapsSize = 16 * 1024 * 1024;

std::string procPath(pid_t pid, const char* leaf) {
  return "/proc/" + std::to_string(pid) + "/" + leaf;
}

enum class Seen { shown, hidden, gone };

// A file of /proc/PID as text; nothing with `seen` hidden when the kernel
// keeps it from this program, gone otherwise.
std::optional<std::string> procText(pid_t pid, const char* leaf, std::size_t maxSize, Seen& seen) {
  const auto bytes = fs::readFile(procPath(pid, leaf), {.maxSize = maxSize});
  if (!bytes) {
    const int error = bytes.error().errorNumber();
    seen = (error == EACCES || error == EPERM) ? Seen::hidden : Seen::gone;
    return std::nullopt;
  }
  seen = Seen::shown;
  return toString(*bytes);
}

std::optional<std::uint64_t> startTimeOf(pid_t pid) {
  Seen seen{};
  const auto text = procText(pid, "stat", 4096, seen);
  return text ? startTimeIn(*text) : std::nullopt;
}

std::optional<pid_t> tracerOf(pid_t pid) {
  Seen seen{};
  const auto text = procText(pid, "status", 64 * 1024, seen);
  return text ? tracerIn(*text) : std::nullopt;
}

Seen codeOf(pid_t pid, std::optional<std::vector<ExecutableMapping>>& out) {
  Seen seen{};
  const auto text = procText(pid, "maps", kMaxMapsSize, seen);
  out = text ? executableMappingsIn(*text) : std::nullopt;
  if (seen == Seen::shown && !out) return Seen::gone;
  return seen;
}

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

std::optional<ProcessPin> pinProcess(pid_t pid, PinDepth depth) {
  if (pid <= 0) return std::nullopt;
  ProcessPin pin;
  pin.pid = pid;
  pin.depth = depth;
  pin.pidfd = fs::OwnedFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (!pin.pidfd.valid()) return std::nullopt;
  const auto start = startTimeOf(pid);
  if (!start || executableOf(pid, pin.executable) == Seen::gone) return std::nullopt;
  pin.startTime = *start;
  if (depth == PinDepth::identity) {
    if (!isRunning(pin.pidfd.get())) return std::nullopt;
    return pin;
  }
  const auto tracer = tracerOf(pid);
  if (!tracer || codeOf(pid, pin.code) == Seen::gone) return std::nullopt;
  pin.tracer = *tracer;
  // Read while the pidfd shows the process running: the pid named it all along.
  if (!isRunning(pin.pidfd.get())) return std::nullopt;
  return pin;
}

PinLook lookAgain(const ProcessPin& pin) {
  if (!pin.pidfd.valid()) return PinLook::otherProcess;
  std::optional<ProcessPin::Executable> executable;
  if (executableOf(pin.pid, executable) == Seen::gone || executable != pin.executable) {
    return PinLook::otherProcess;
  }
  if (startTimeOf(pin.pid) != pin.startTime) return PinLook::otherProcess;
  if (pin.depth == PinDepth::identity) {
    return isRunning(pin.pidfd.get()) ? PinLook::same : PinLook::otherProcess;
  }
  const auto tracer = tracerOf(pin.pid);
  std::optional<std::vector<ExecutableMapping>> code;
  const Seen seen = codeOf(pin.pid, code);
  // Read while the pidfd shows the process running: what was read is its own.
  if (!isRunning(pin.pidfd.get()) || !tracer || seen == Seen::gone) return PinLook::otherProcess;
  return *tracer == pin.tracer && code == pin.code ? PinLook::same : PinLook::codeChanged;
}

bool unchanged(const ProcessPin& pin) { return lookAgain(pin) == PinLook::same; }

}  // namespace platform::xpc
