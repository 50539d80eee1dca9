#include "agent/services/shell/session_end.hpp"

#include <string>

namespace MarvaneShell {

namespace {

std::string_view firstLine(std::string_view output) { return output.substr(0, output.find('\n')); }

}  // namespace

bool LoginSessionEnd::systemStopping(std::string_view output) {
  return firstLine(output) == "stopping";
}

bool LoginSessionEnd::userClosing(std::string_view output) {
  return firstLine(output) == "closing";
}

bool LoginSessionEnd::ending() {
  constexpr double kWait = 2;
  const auto system =
      tools_.run({"/usr/bin/systemctl", {"is-system-running"}}, {.timeoutSeconds = kWait});
  if (systemStopping(system.output)) return true;
  const auto user = tools_.run(
      {"/usr/bin/loginctl", {"show-user", std::to_string(uid_), "--property=State", "--value"}},
      {.timeoutSeconds = kWait});
  return user.status == 0 && userClosing(user.output);
}

}  // namespace MarvaneShell
