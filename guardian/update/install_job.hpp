#pragma once

// The one-shot install job: its description file (the job's property list, kept in the work
// folder) and the service manager's commands that start, probe and remove it. The job runs as
// a transient unit of the service manager, named after the job label:
//
//   writeJobFile(work / jobFileName(), description);
//   runner.run(startCommand(readJobFile(path)), {});           // systemd-run ...
//   bool running = jobRunning(runner.run(probeCommand(), {}));

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/tools/tool_runner.hpp"

namespace MacUpdate::InstallJob {

struct Description {
  std::string label;
  std::vector<std::string> programArguments;
  std::string logPath;  // standard output and error, appended

  bool operator==(const Description&) const = default;
};

// "<label>.plist".
std::string jobFileName();
// "<label>.service".
std::string unitName();

// The property list: Label, ProgramArguments, RunAtLoad true, KeepAlive false,
// AbandonProcessGroup true, StandardOutPath and StandardErrorPath the log. Written whole and
// atomically, owner 0:0, mode 0644. False when it cannot be written.
bool writeJobFile(const std::filesystem::path& path, const Description& description);
// The description back from the file; nothing unless it has the keys above.
std::optional<Description> readJobFile(const std::filesystem::path& path);

// Starts the job as a transient service that runs once and is collected when it ends.
platform::tools::ToolCall startCommand(const Description& description);
// Stops and forgets the job (clears one left by an earlier install).
platform::tools::ToolCall stopCommand();
// Asks the service manager for the job's state.
platform::tools::ToolCall probeCommand();
// Whether the probe's answer says the job's process is running.
bool jobRunning(const platform::tools::ToolResult& probe);

}  // namespace MacUpdate::InstallJob
