#pragma once

// Whether the session is ending, to tell the system's quit (a shutdown, a restart, a logout)
// from a person's: logind and the system manager say so while they stop things.
//
//   platform::tools::SpawnToolRunner tools;
//   LoginSessionEnd ending(tools, ::getuid());
//   agent.shouldTerminate(ending.ending() ? QuitReason::systemEnding : QuitReason::person);

#include <sys/types.h>

#include <string_view>

#include "platform/tools/tool_runner.hpp"

namespace MarvaneShell {

class SessionEnd {
 public:
  virtual ~SessionEnd() = default;
  virtual bool ending() = 0;
};

// "systemctl is-system-running" answers "stopping" while the machine shuts down or restarts;
// "loginctl show-user" gives the user the state "closing" while the last session logs out.
class LoginSessionEnd final : public SessionEnd {
 public:
  LoginSessionEnd(platform::tools::ToolRunner& tools, uid_t uid) : tools_(tools), uid_(uid) {}
  bool ending() override;

  // The tools' answers, a final line break aside.
  static bool systemStopping(std::string_view output);
  static bool userClosing(std::string_view output);

 private:
  platform::tools::ToolRunner& tools_;
  uid_t uid_;
};

}  // namespace MarvaneShell
