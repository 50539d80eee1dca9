/*
 * Starts another copy of the executable with a single probe flag, polls until it exits or the time
 * runs out, and hands back its exit status. runProbe passes that status on to probeAnswer, so a
 * child that never started and one that was killed look the same there.
 */
#include "agent/services/shell/probe_child.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "agent/services/shell/permission_rules.hpp"
#include "agent/services/shell/probe_mode.hpp"

extern char** environ;

namespace MarvaneShell {

namespace {

// Kills and reaps the child; it gives no answer.
std::nullopt_t endChild(pid_t pid) {
  ::kill(pid, SIGKILL);
  int ignored = 0;
  // SIGKILL cannot be caught or ignored, so a blocking wait is enough here. It is repeated when a
  // signal interrupts it, because leaving early would keep a zombie.
  while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> runProbeChild(const std::filesystem::path& executable,
                                 MacHealth::MacPermission permission, double timeoutSeconds) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = executable.string();
  std::string flag(probeFlag(permission));
  char* argv[] = {program.data(), flag.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so the result is tested and errno is not.
  const int started = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return std::nullopt;

  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds));
  for (;;) {
    int status = 0;
    // WNOHANG gives 0 while the child still runs, which falls through to the deadline test and the
    // short sleep.
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return std::nullopt;
    }
    if (ended < 0 && errno != EINTR) return std::nullopt;
    // Tested after the wait, so a child that has just ended is still read. With a time-out of 3 s
    // the kill can come about one 20 ms sleep late.
    if (std::chrono::steady_clock::now() > deadline) return endChild(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::optional<bool> runProbe(const std::filesystem::path& executable,
                             MacHealth::MacPermission permission, double timeoutSeconds) {
  return probeAnswer(runProbeChild(executable, permission, timeoutSeconds));
}

}  // namespace MarvaneShell
