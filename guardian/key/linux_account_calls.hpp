#pragma once

// The account tools the key service runs, as the system's own user tools do
// them here: the administrators are the members of the "sudo" group. One
// table, each row the change it makes, the tool rows it stands in for, and
// the calls that make it. No password is ever an argument: the one tool
// that sets a password, passwd, asks for it on its terminal.
//
// | change            | stands in for                                 | calls |
// |-------------------|-----------------------------------------------|-----------------------------------------|
// | make admin        | sysadminctl -addUser … -password - -admin     | useradd -m -l -c FULL -G
// sudo -- NAME    | |                   |                                               | passwd
// NAME (on a terminal: key password)| | secure token on   | sysadminctl -secureTokenOn … -password
// -      | (none: no such token here)              | | delete            | sysadminctl -deleteUser
// … -adminPassword -    | userdel -r -- NAME                       | | leave admins      |
// dseditgroup -o edit -d NAME -t user admin     | gpasswd -d NAME sudo                     | |
// switch off        | pwpolicy -u NAME -disableuser                 | passwd -l NAME, usermod -e 1
// NAME        |

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/tool_call.hpp"

namespace MacKey::LinuxAccountCalls {

struct Tools {
  std::string useradd = "/usr/sbin/useradd";
  std::string userdel = "/usr/sbin/userdel";
  std::string usermod = "/usr/sbin/usermod";
  std::string gpasswd = "/usr/bin/gpasswd";
  std::string passwd = "/usr/bin/passwd";
};

std::vector<platform::tools::ToolCall> makeAdmin(const Tools& tools, std::string_view name,
                                                 std::string_view fullName,
                                                 std::string_view adminGroup);
platform::tools::ToolCall setPassword(const Tools& tools, std::string_view name);
platform::tools::ToolCall remove(const Tools& tools, std::string_view name);
platform::tools::ToolCall leaveAdmins(const Tools& tools, std::string_view name,
                                      std::string_view adminGroup);
std::vector<platform::tools::ToolCall> switchOff(const Tools& tools, std::string_view name);

// passwd's prompts for the new password ("New password:", "Retype new
// password:"): both are answered with the password being set.
bool asksForNewPassword(std::string_view prompt);

}  // namespace MacKey::LinuxAccountCalls
