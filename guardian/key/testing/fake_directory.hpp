#pragma once

// Accounts in memory for the key flows' tests: every change is recorded in
// `calls`, and each kind of change can be made to fail.

#include <map>
#include <string>
#include <vector>

#include "guardian/key/account_directory.hpp"

namespace MacKey {

class FakeDirectory final : public AccountDirectory {
 public:
  struct Account {
    std::string fullName;
    std::string password;
    std::int64_t uid = 1000;
    bool admin = false;
    bool switchedOff = false;
    bool secureToken = true;
  };

  std::map<std::string, Account> accounts;
  std::vector<PlantedAccess> plantedFound;
  std::optional<std::string> console;
  // Failures to script.
  std::set<std::string> deleteFails;
  std::set<std::string> leaveAdminsFails;
  bool makeFails = false;
  bool makeWithoutAdmin = false;
  bool makeWithoutToken = false;
  bool adminUnreadable = false;
  // Every change made, as "verb name", in order; passwords typed, in order.
  std::vector<std::string> calls;
  std::vector<std::string> typed;

  void add(const std::string& name, Account account) { accounts[name] = std::move(account); }

  std::optional<UserRecord> record(std::string_view name) override;
  bool verifyPassword(std::string_view name,
                      const platform::crypto::SecretBytes& password) override;
  std::optional<bool> isAdmin(std::string_view name) override;
  std::set<std::string> fullNamesInUse() override;
  std::set<std::string> admins() override;
  bool cannotSignIn(std::string_view name) override;
  std::optional<bool> secureTokenOn(std::string_view name) override;
  std::vector<PlantedAccess> planted(std::string_view me, std::string_view keyAccount) override;
  std::optional<std::string> consoleUser() override { return console; }
  int makeAdminAccount(std::string_view name, std::string_view fullName,
                       const TerminalPasswords& passwords) override;
  int turnSecureTokenOn(std::string_view name, const TerminalPasswords& passwords) override;
  int deleteAccount(std::string_view name, const TerminalPasswords& passwords) override;
  int removeFromAdmins(std::string_view name) override;
  int switchOff(std::string_view name) override;

 private:
  Account* find(std::string_view name);
};

}  // namespace MacKey
