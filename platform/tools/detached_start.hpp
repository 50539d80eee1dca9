#pragma once

// Starting a program that lives on its own, as a desktop starts an application: not a tool
// whose output and end the caller waits for (tool_runner.hpp), but a program that outlives
// the call and may outlive the caller.
//
//   auto started = platform::tools::startDetached({"/usr/bin/chromium", {"https://example.org"}});
//   if (started) reapWhenItEnds(*started);

#include <sys/types.h>

#include "platform/core/outcome.hpp"
#include "platform/tools/tool_call.hpp"

namespace platform::tools {

// Why a program was not started: the error number (ENOENT for a missing program and for a
// path that is not absolute, EACCES for one that may not be run ...).
struct StartFailure {
  int error = 0;

  bool operator==(const StartFailure&) const = default;
};

// Starts the program at the call's absolute path with the call's arguments, each passed as one
// word and never read by a shell: in a session of its own (no controlling terminal, and no
// signal sent to this process's group or session reaches it), with standard input, output and
// error on the null device, this process's environment and no signal blocked or caught. Its
// pid once the program runs. It remains this process's child, so the caller reaps it when it
// ends (or leaves that to whoever adopts it once this process has ended).
//
// With `input` (a descriptor of this process), the program reads that as its standard input
// instead: a pipe whose writing end only this process holds tells the program when this
// process has ended, however it ended.
Outcome<pid_t, StartFailure> startDetached(const ToolCall& call, int input = -1);

}  // namespace platform::tools
