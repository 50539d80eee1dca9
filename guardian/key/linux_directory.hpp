#pragma once

// The account directory of a Linux machine: records, groups and password
// hashes read from the files under the etc folder, changes made with the
// system's user tools (see linux_account_calls.hpp), passwords checked
// through PAM, the console's account from the login manager.

#include <filesystem>
#include <functional>

#include "guardian/key/account_directory.hpp"
#include "guardian/key/linux_account_calls.hpp"
#include "platform/log/logger.hpp"
#include "platform/tools/terminal_runner.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MacKey {

struct LinuxDirectorySettings {
  std::filesystem::path etc = "/etc";
  // The group whose members are the administrators.
  std::string adminGroup = "sudo";
  // The PAM service that checks passwords; a name with no file of its own
  // in pam.d gets the system's default ("other").
  std::string pamService = "marvane-key";
  std::string homeRoot = "/home";
  double toolTimeoutSeconds = 60;
  LinuxAccountCalls::Tools tools = {};
  // The account at the console; defaults to asking logind.
  std::function<std::optional<std::string>()> consoleUser = nullptr;
};

class LinuxDirectory final : public AccountDirectory {
 public:
  LinuxDirectory(platform::tools::ToolRunner& tools, platform::tools::TerminalRunner& terminal,
                 platform::Logger log, LinuxDirectorySettings settings = {});

  std::optional<UserRecord> record(std::string_view name) override;
  bool verifyPassword(std::string_view name,
                      const platform::crypto::SecretBytes& password) override;
  std::optional<bool> isAdmin(std::string_view name) override;
  std::set<std::string> fullNamesInUse() override;
  std::set<std::string> admins() override;
  bool cannotSignIn(std::string_view name) override;
  std::optional<bool> secureTokenOn(std::string_view name) override;
  std::vector<PlantedAccess> planted(std::string_view me, std::string_view keyAccount) override;
  std::optional<std::string> consoleUser() override;
  int makeAdminAccount(std::string_view name, std::string_view fullName,
                       const TerminalPasswords& passwords) override;
  int turnSecureTokenOn(std::string_view name, const TerminalPasswords& passwords) override;
  int deleteAccount(std::string_view name, const TerminalPasswords& passwords) override;
  int removeFromAdmins(std::string_view name) override;
  int switchOff(std::string_view name) override;

  // The sudoers texts in the order sudo reads them: the main file, each
  // include directive followed in place (at most 8 levels deep, 128 files).
  std::vector<std::string> sudoersTexts();

 private:
  int run(const platform::tools::ToolCall& call);

  platform::tools::ToolRunner& tools_;
  platform::tools::TerminalRunner& terminal_;
  platform::Logger log_;
  LinuxDirectorySettings settings_;
};

// The account signed in on seat0, from logind; nothing when none is.
std::optional<std::string> logindConsoleUser();

}  // namespace MacKey
