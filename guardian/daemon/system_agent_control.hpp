#pragma once

// The agent on Linux: processes found through /proc by the executable they
// run (a deleted one included, as after the bundle was removed), opened in
// the console user's session through the service manager's user instance,
// and ended with SIGTERM.

#include "guardian/daemon/agent_control.hpp"
#include "platform/tools/tool_runner.hpp"

namespace guardian {

class SystemAgentControl final : public AgentControl {
 public:
  static constexpr std::string_view agentUnit = "in.corvella.marvane.mac.agent.service";
  static constexpr double kToolTimeoutSeconds = 10;

  explicit SystemAgentControl(platform::tools::ToolRunner& tools) : tools_(tools) {}

  std::optional<pid_t> find(std::uint32_t uid, const std::filesystem::path& executable) override;
  bool alive(pid_t pid) override;
  bool stopped(pid_t pid) override;
  void resume(pid_t pid) override;
  bool open(const ConsoleUser& user, const std::filesystem::path& executable) override;
  int kickstart(const ConsoleUser& user) override;
  void end(const std::filesystem::path& executable) override;

 private:
  platform::tools::ToolRunner& tools_;
};

// The executable a /proc link names, without the kernel's " (deleted)".
std::filesystem::path runningExecutable(std::string link);

// Whether the text of /proc/PID/stat shows a stopped process ('T' by a signal, 't' by a
// tracer); its name, in parentheses, may hold anything.
bool statSaysStopped(std::string_view stat);

}  // namespace guardian
