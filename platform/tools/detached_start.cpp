#include "platform/tools/detached_start.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>

#include "platform/tools/child_process.hpp"

namespace platform::tools {

Outcome<pid_t, StartFailure> startDetached(const ToolCall& call, int input) {
  if (call.path.empty() || call.path.front() != '/') return StartFailure{ENOENT};
  internal::SpawnActions actions;
  if (input >= 0) {
    posix_spawn_file_actions_adddup2(actions.get(), input, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (const int error = actions.closeTheRest(); error != 0) return StartFailure{error};
  internal::SpawnAttributes attributes(internal::SpawnAttributes::Leads::session);
  internal::ExecWords argv = internal::argvOf(call);
  pid_t pid = 0;
  // The C library reports a program that could not be run as posix_spawn's own error.
  const int error =
      ::posix_spawn(&pid, call.path.c_str(), actions.get(), attributes.get(), argv.data(), environ);
  if (error != 0) return StartFailure{error};
  return pid;
}

}  // namespace platform::tools
