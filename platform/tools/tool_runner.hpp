#pragma once

// Runs system tools by absolute path with an argument list, never through a
// shell, each with a time-out on the monotonic clock after which the tool
// (and everything it started in its process group) is killed.
//
//   platform::tools::SpawnToolRunner runner;
//   auto result = runner.run({"/usr/bin/id", {"-Gn", "alice"}}, {.timeoutSeconds = 10});
//   if (result.status == 0) use(result.output);

#include <string>

#include "platform/tools/tool_call.hpp"

namespace platform::tools {

struct RunOptions {
  // Seconds until the tool is killed. The tool's status is then the one a
  // killed process reports (see ToolResult).
  double timeoutSeconds = 60;
  // Whether to keep what the tool printed; otherwise its output goes to the
  // null device.
  bool captureOutput = true;
};

struct ToolResult {
  // The exit code of a tool that exited; 128 plus the signal number of one
  // that a signal ended (the time-out's kill included); kNotStarted when the
  // tool could not be started (missing, not executable).
  int status = kNotStarted;
  // Standard output and standard error together, as the tool wrote them;
  // invalid UTF-8 replaced by U+FFFD. Empty when not captured.
  std::string output;
  // Whether the time-out killed the tool.
  bool timedOut = false;

  bool operator==(const ToolResult&) const = default;
};

// The seam for tests: code that runs tools takes a ToolRunner.
class ToolRunner {
 public:
  virtual ~ToolRunner() = default;
  virtual ToolResult run(const ToolCall& call, const RunOptions& options) = 0;
};

// The real runner: posix_spawn with standard input from the null device, the
// fixed environment of toolEnvironment(), and the tool in a process group of
// its own. Safe to use from several threads at once.
class SpawnToolRunner final : public ToolRunner {
 public:
  ToolResult run(const ToolCall& call, const RunOptions& options) override;
};

// The status word of a wait status: the exit code, or 128 plus the signal.
int statusFromWait(int waitStatus);

}  // namespace platform::tools
