#include "platform/tools/terminal_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/text/unicode.hpp"
#include "platform/tools/child_process.hpp"
#include "platform/tools/tool_runner.hpp"

namespace platform::tools {
namespace {

using internal::ExecWords;

struct Terminal {
  int controller = -1;
  int tool = -1;
};

// A fresh pseudo-terminal with echo off, both ends closed on exec.
bool openTerminal(Terminal& terminal) {
  if (openpty(&terminal.controller, &terminal.tool, nullptr, nullptr, nullptr) != 0) return false;
  fcntl(terminal.controller, F_SETFD, FD_CLOEXEC);
  fcntl(terminal.tool, F_SETFD, FD_CLOEXEC);
  termios settings{};
  if (tcgetattr(terminal.tool, &settings) == 0) {
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    tcsetattr(terminal.tool, TCSANOW, &settings);
  }
  return true;
}

// In the child: reports errno to the parent and ends without running the tool.
[[noreturn]] void failStart(int errorPipe) {
  const int error = errno;
  (void)!write(errorPipe, &error, sizeof error);
  _exit(127);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeTool(const Terminal& terminal, int errorPipe, const char* path,
                             char* const* argv, char* const* environment) {
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (setsid() < 0 || ioctl(terminal.tool, TIOCSCTTY, 0) != 0) failStart(errorPipe);
  for (int fd = 0; fd <= 2; ++fd) dup2(terminal.tool, fd);
  if (!internal::closeTheRestOnExec()) failStart(errorPipe);
  // The raw call: the C library's wrapper would signal threads this child does not have.
  if (syscall(SYS_setresgid, -1, getgid(), -1) != 0) failStart(errorPipe);
  execve(path, argv, environment);
  failStart(errorPipe);
}

// Whether the child reported that it never reached the tool.
bool failedToStart(int errorPipe) {
  int error = 0;
  for (;;) {
    const ssize_t count = read(errorPipe, &error, sizeof error);
    if (count < 0 && errno == EINTR) continue;
    return count > 0;
  }
}

void writeAll(int fd, ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

// Types the secret and a line feed, then zeroes the buffer that held them.
void typeAnswer(int fd, const crypto::SecretBytes& secret, const TerminalOptions& options) {
  auto answer = crypto::SecretBytes::zeroed(secret.size() + 1);
  auto bytes = answer.mutableView();
  std::copy(secret.view().begin(), secret.view().end(), bytes.begin());
  bytes.back() = '\n';
  writeAll(fd, answer.view());
  explicit_bzero(bytes.data(), bytes.size());
  if (options.afterAnswer) options.afterAnswer(answer.view());
}

// Reads and answers until the responder stops, the output ends or the
// deadline passes; true when the output ended.
bool converse(int controller, const TerminalResponder& responder, double deadline,
              const TerminalOptions& options) {
  std::string printed;
  std::array<char, 1024> buffer{};
  for (;;) {
    const int wait = internal::millisecondsUntil(deadline);
    if (wait == 0) return false;
    pollfd item{controller, POLLIN, 0};
    const int ready = poll(&item, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t count = read(controller, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return true;  // EIO: every holder of the tool's end closed it
    printed.append(buffer.data(), static_cast<std::size_t>(count));
    const TerminalAnswer answer = responder(platform::text::repairedUtf8(printed));
    if (answer.kind == TerminalAnswer::Kind::stop) return false;
    if (answer.kind == TerminalAnswer::Kind::answer && answer.secret) {
      printed.clear();
      typeAnswer(controller, *answer.secret, options);
    }
  }
}

}  // namespace

int PtyTerminalRunner::run(const ToolCall& call, const TerminalResponder& responder,
                           const TerminalOptions& options) {
  if (call.path.empty() || call.path.front() != '/') return kNotStarted;
  ExecWords argv = internal::argvOf(call);
  ExecWords environment = internal::environmentOf();
  Terminal terminal;
  if (!openTerminal(terminal)) return kNotStarted;
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) {
    close(terminal.controller);
    close(terminal.tool);
    return kNotStarted;
  }
  const double deadline = internal::monotonicSeconds() + options.timeoutSeconds;
  const pid_t pid = fork();
  if (pid == 0) {
    becomeTool(terminal, errorPipe[1], call.path.c_str(), argv.data(), environment.data());
  }
  close(terminal.tool);
  close(errorPipe[1]);
  if (pid < 0) {
    close(errorPipe[0]);
    close(terminal.controller);
    return kNotStarted;
  }
  const bool notStarted = failedToStart(errorPipe[0]);
  close(errorPipe[0]);
  if (notStarted) {
    internal::reap(pid);
    close(terminal.controller);
    return kNotStarted;
  }
  const bool ended = converse(terminal.controller, responder, deadline, options);
  // A tool whose output ended gets the rest of its time to exit; one that was
  // stopped or ran out of time is killed.
  int waitStatus = 0;
  pid_t done = 0;
  for (;;) {
    done = waitpid(pid, &waitStatus, WNOHANG);
    if (done != 0 || !ended || internal::monotonicSeconds() >= deadline) break;
    usleep(2000);
  }
  if (done != pid) waitStatus = internal::killAndReap(pid);
  close(terminal.controller);
  return statusFromWait(waitStatus);
}

}  // namespace platform::tools
