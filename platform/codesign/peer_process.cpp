#include "platform/codesign/peer_process.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/fs/safe_reader.hpp"
#include "platform/xpc/process_pin.hpp"

// Older C library headers lack the names of these newer kernel interfaces.
#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace platform::codesign {
namespace {

xpc::PeerRefusal refusal(const char* reason) { return xpc::PeerRefusal{reason}; }

// The pidfd of the socket's peer; an invalid one when the kernel has no
// SO_PEERPIDFD, and errno ESRCH when it has it but the peer is gone.
fs::OwnedFd pidfdFromSocket(int socket) {
  if (socket < 0) return fs::OwnedFd();
  int fd = -1;
  socklen_t size = sizeof fd;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERPIDFD, &fd, &size) != 0) return fs::OwnedFd();
  if (size != sizeof fd || fd < 0) {
    errno = EINVAL;
    return fs::OwnedFd();
  }
  return fs::OwnedFd(fd);
}

// The pid a pidfd stands for, as the kernel reports it for the descriptor;
// 0 when the process has been reaped (the kernel shows -1) or it cannot be
// read.
pid_t pidOf(int pidfd) {
  const auto bytes = fs::readFile("/proc/self/fdinfo/" + std::to_string(pidfd), {.maxSize = 4096});
  if (!bytes) return 0;
  const std::string text = toString(*bytes);
  const auto at = text.find("\nPid:");
  if (at == std::string::npos) return 0;
  std::size_t start = at + 5;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), pid);
  if (error != std::errc() || pid <= 0) return 0;
  return pid;
}

// The program a root peer says it runs: argv[0] of /proc/PID/cmdline, when
// it is an absolute path. Only used where the kernel will not show this
// process another's executable (see readPeerProcess).
std::filesystem::path declaredProgram(pid_t pid) {
  const auto bytes =
      fs::readFile("/proc/" + std::to_string(pid) + "/cmdline", {.maxSize = 64 * 1024});
  if (!bytes) return {};
  const std::string text = toString(*bytes);
  std::filesystem::path program(text.substr(0, text.find('\0')));
  return program.is_absolute() ? program : std::filesystem::path();
}

// Opens what the process runs; an error number on failure.
int openExecutable(const xpc::PeerCredentials& credentials, PeerProcess& process) {
  const std::string exe = "/proc/" + std::to_string(credentials.pid) + "/exe";
  process.executable =
      fs::OwnedFd(::open(exe.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (process.executable.valid()) {
    std::error_code error;
    process.executablePath = std::filesystem::read_symlink(exe, error);
    return error ? error.value() : 0;
  }
  const int openError = errno;
  // The kernel shows a process's executable only to its own user and to
  // root, so a program that is not root, checking a service that runs as
  // root, cannot see it. Such a peer is root: no other user can be it, and
  // only root can listen in the root-owned folder where services are
  // found. Its identity is then read from the program it was started as,
  // which must be a root-owned, sealed executable like any other.
  if ((openError == EACCES || openError == EPERM) && credentials.uid == 0 && ::geteuid() != 0) {
    process.executablePath = declaredProgram(credentials.pid);
    if (process.executablePath.empty()) return openError;
    process.executable = fs::OwnedFd(::open(
        process.executablePath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    process.declared = true;
    return process.executable.valid() ? 0 : errno;
  }
  return openError;
}

}  // namespace

bool isRunning(int pidfd) { return xpc::isRunning(pidfd); }

PeerProcessRead readPeerProcess(const xpc::PeerCredentials& credentials) {
  if (credentials.pid <= 0) return refusal("peer_gone");
  fs::OwnedFd pidfd = pidfdFromSocket(credentials.socket);
  if (!pidfd.valid()) {
    if (errno == ESRCH) return refusal("peer_gone");
    // No SO_PEERPIDFD here: pin the pid the credentials name.
    pidfd = fs::OwnedFd(static_cast<int>(::syscall(SYS_pidfd_open, credentials.pid, 0)));
    if (!pidfd.valid()) return refusal(errno == ESRCH ? "peer_gone" : "peer_unreadable");
  }
  if (pidOf(pidfd.get()) != credentials.pid) return refusal("peer_gone");

  PeerProcess process;
  process.pid = credentials.pid;
  process.uid = credentials.uid;
  const int error = openExecutable(credentials, process);
  // Checked after the reads: while the process has not exited its pid cannot
  // name another, so what was read belongs to it.
  if (!isRunning(pidfd.get())) return refusal("peer_gone");
  if (error == ENOENT || error == ESRCH) return refusal("peer_gone");
  if (error != 0 || !process.executable.valid() || process.executablePath.empty()) {
    return refusal("no_executable");
  }
  process.pidfd = std::move(pidfd);
  return process;
}

}  // namespace platform::codesign
