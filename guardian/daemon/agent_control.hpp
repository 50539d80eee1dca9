#pragma once

// How the guardian finds, reopens and ends the programs of the bundle it
// keeps. Processes are recognised by their executable, the one inside the
// trusted bundle, never by a pattern over command lines, so only those
// processes are ever stopped.

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "guardian/daemon/machine_probe.hpp"

namespace guardian {

class AgentControl {
 public:
  virtual ~AgentControl() = default;
  // A process of this user running exactly this executable.
  virtual std::optional<pid_t> find(std::uint32_t uid, const std::filesystem::path& executable) = 0;
  virtual bool alive(pid_t pid) = 0;
  // Stopped by a signal (SIGSTOP, SIGTSTP) or by a tracer: alive, and doing nothing.
  virtual bool stopped(pid_t pid) = 0;
  // Lets a stopped process go on (SIGCONT).
  virtual void resume(pid_t pid) = 0;
  // Opens the executable in the user's session; true when that started.
  virtual bool open(const ConsoleUser& user, const std::filesystem::path& executable) = 0;
  // Starts the agent's own job of the user's session again; the tool's status, -1 when it
  // could not start or hung.
  virtual int kickstart(const ConsoleUser& user) = 0;
  // Ends every process running exactly this executable.
  virtual void end(const std::filesystem::path& executable) = 0;
};

}  // namespace guardian
