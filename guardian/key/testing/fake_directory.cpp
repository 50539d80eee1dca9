#include "guardian/key/testing/fake_directory.hpp"

namespace MacKey {

FakeDirectory::Account* FakeDirectory::find(std::string_view name) {
  const auto found = accounts.find(std::string(name));
  return found == accounts.end() ? nullptr : &found->second;
}

std::optional<UserRecord> FakeDirectory::record(std::string_view name) {
  const auto* account = find(name);
  if (!account) return std::nullopt;
  std::optional<std::string> full;
  if (!account->fullName.empty()) full = account->fullName;
  return UserRecord{std::string(name), full, "/home/" + std::string(name), account->uid};
}

bool FakeDirectory::verifyPassword(std::string_view name,
                                   const platform::crypto::SecretBytes& password) {
  calls.push_back("verify " + std::string(name));
  const auto* account = find(name);
  return account && !account->switchedOff && account->password == password.textView();
}

std::optional<bool> FakeDirectory::isAdmin(std::string_view name) {
  if (adminUnreadable) return std::nullopt;
  const auto* account = find(name);
  return account && account->admin;
}

std::set<std::string> FakeDirectory::fullNamesInUse() {
  std::set<std::string> names;
  for (const auto& [name, account] : accounts) names.insert(account.fullName);
  return names;
}

std::set<std::string> FakeDirectory::admins() {
  std::set<std::string> names;
  for (const auto& [name, account] : accounts) {
    if (account.admin) names.insert(name);
  }
  return names;
}

bool FakeDirectory::cannotSignIn(std::string_view name) {
  const auto* account = find(name);
  return !account || account->switchedOff || account->password.empty();
}

std::optional<bool> FakeDirectory::secureTokenOn(std::string_view name) {
  const auto* account = find(name);
  if (!account) return std::nullopt;
  return account->secureToken;
}

std::vector<PlantedAccess> FakeDirectory::planted(std::string_view me,
                                                  std::string_view keyAccount) {
  calls.push_back("planted " + std::string(me) + " " + std::string(keyAccount));
  return plantedFound;
}

int FakeDirectory::makeAdminAccount(std::string_view name, std::string_view fullName,
                                    const TerminalPasswords& passwords) {
  calls.push_back("make " + std::string(name));
  if (passwords.key) typed.emplace_back(passwords.key->textView());
  if (makeFails) return 1;
  Account account{.fullName = std::string(fullName),
                  .password = passwords.key ? std::string(passwords.key->textView()) : "",
                  .uid = 2000 + static_cast<std::int64_t>(accounts.size()),
                  .admin = !makeWithoutAdmin,
                  .switchedOff = false,
                  .secureToken = false};
  accounts[std::string(name)] = account;
  return 0;
}

int FakeDirectory::turnSecureTokenOn(std::string_view name, const TerminalPasswords&) {
  calls.push_back("token " + std::string(name));
  auto* account = find(name);
  if (!account) return -1;
  account->secureToken = !makeWithoutToken;
  return 0;
}

int FakeDirectory::deleteAccount(std::string_view name, const TerminalPasswords&) {
  calls.push_back("delete " + std::string(name));
  if (deleteFails.contains(std::string(name))) return 1;
  accounts.erase(std::string(name));
  return 0;
}

int FakeDirectory::removeFromAdmins(std::string_view name) {
  calls.push_back("leave-admins " + std::string(name));
  auto* account = find(name);
  if (!account) return 6;
  if (leaveAdminsFails.contains(std::string(name))) return 1;
  account->admin = false;
  return 0;
}

int FakeDirectory::switchOff(std::string_view name) {
  calls.push_back("switch-off " + std::string(name));
  auto* account = find(name);
  if (!account) return 6;
  account->switchedOff = true;
  return 0;
}

}  // namespace MacKey
