#include "guardian/key/linux_account_calls.hpp"

#include "guardian/key/text_lines.hpp"

namespace MacKey::LinuxAccountCalls {

using platform::tools::ToolCall;

std::vector<ToolCall> makeAdmin(const Tools& tools, std::string_view name,
                                std::string_view fullName, std::string_view adminGroup) {
  return {{tools.useradd,
           {"-m", "-l", "-s", "/bin/bash", "-c", std::string(fullName), "-G",
            std::string(adminGroup), "--", std::string(name)}}};
}

ToolCall setPassword(const Tools& tools, std::string_view name) {
  return {tools.passwd, {std::string(name)}};
}

ToolCall remove(const Tools& tools, std::string_view name) {
  return {tools.userdel, {"-r", "--", std::string(name)}};
}

ToolCall leaveAdmins(const Tools& tools, std::string_view name, std::string_view adminGroup) {
  return {tools.gpasswd, {"-d", std::string(name), std::string(adminGroup)}};
}

std::vector<ToolCall> switchOff(const Tools& tools, std::string_view name) {
  return {{tools.passwd, {"-l", std::string(name)}},
          {tools.usermod, {"-e", "1", std::string(name)}}};
}

bool asksForNewPassword(std::string_view prompt) {
  const auto lower = TextLines::lowered(TextLines::trimSpace(prompt));
  return lower == "new password:" || lower == "retype new password:";
}

}  // namespace MacKey::LinuxAccountCalls
