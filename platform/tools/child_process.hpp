#pragma once

// The pieces both runners share: argument and environment arrays for exec,
// a deadline on the monotonic clock, and ending a tool's process group.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/tools/tool_call.hpp"

namespace platform::tools::internal {

// argv or envp for exec: pointers into `words`, ended by a null pointer.
// Built before fork, so the child only reads memory it already has.
class ExecWords {
 public:
  explicit ExecWords(std::vector<std::string> words);
  char* const* data() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

ExecWords argvOf(const ToolCall& call);
ExecWords environmentOf();

// Seconds on the monotonic clock.
double monotonicSeconds();

// Milliseconds left until `deadline` for poll(), never negative.
int millisecondsUntil(double deadline);

// Kills the process group `pid` leads (and the process itself, should it not
// lead one), then reaps the process and gives its wait status.
int killAndReap(pid_t pid);

// Waits for the process and gives its wait status; -1 when the wait fails.
int reap(pid_t pid);

}  // namespace platform::tools::internal
