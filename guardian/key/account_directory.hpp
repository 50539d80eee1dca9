#pragma once

// The one layer through which the key service reads and changes accounts.
// Every operation of the key flows (read a record, make an account with a
// full name and password, add it to or take it from the administrators,
// switch it off, delete it, verify a password, list administrators) goes
// through it; LinuxDirectory does them with the system's own tools and PAM,
// FakeDirectory keeps accounts in memory for tests.
//
// Passwords travel as SecretBytes and never as arguments of a tool: a tool
// that needs one asks for it on a terminal and is answered there.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "guardian/key/planted_access.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MacKey {

struct UserRecord {
  std::string name;
  std::optional<std::string> fullName;  // nothing when the record has none
  std::string home;
  std::int64_t uid = -1;

  bool operator==(const UserRecord&) const = default;
};

// What a tool may be told on its terminal. `key` is absent in calls that
// must not type the key account's password.
struct TerminalPasswords {
  std::string me;
  std::optional<std::string> myFullName;
  std::string keyShort;
  const platform::crypto::SecretBytes* mine = nullptr;
  const platform::crypto::SecretBytes* key = nullptr;
};

class AccountDirectory {
 public:
  virtual ~AccountDirectory() = default;

  // --- reading ---
  virtual std::optional<UserRecord> record(std::string_view name) = 0;
  // Whether the password opens the account; false when it cannot be checked.
  virtual bool verifyPassword(std::string_view name,
                              const platform::crypto::SecretBytes& password) = 0;
  // Member of the administrators; nothing when membership cannot be read.
  virtual std::optional<bool> isAdmin(std::string_view name) = 0;
  virtual std::set<std::string> fullNamesInUse() = 0;
  // The administrators' group members; empty when it cannot be read.
  virtual std::set<std::string> admins() = 0;
  // Whether the account has no usable sign-in (locked, no password, no record).
  virtual bool cannotSignIn(std::string_view name) = 0;
  // Whether the account can unlock what the everyday account can (the
  // secure token where the platform has one); nothing when unknown.
  virtual std::optional<bool> secureTokenOn(std::string_view name) = 0;
  // The other ways to administrator rights for `me`, judging the key
  // account's authorized keys.
  virtual std::vector<PlantedAccess> planted(std::string_view me, std::string_view keyAccount) = 0;
  // The account signed in at the console, when there is one.
  virtual std::optional<std::string> consoleUser() = 0;

  // --- changing: each gives the status of its (last) tool, -1 when none started ---
  // A new administrator account with this full name and the key password.
  virtual int makeAdminAccount(std::string_view name, std::string_view fullName,
                               const TerminalPasswords& passwords) = 0;
  // Lets the new account unlock the disk as the everyday account does.
  virtual int turnSecureTokenOn(std::string_view name, const TerminalPasswords& passwords) = 0;
  virtual int deleteAccount(std::string_view name, const TerminalPasswords& passwords) = 0;
  virtual int removeFromAdmins(std::string_view name) = 0;
  virtual int switchOff(std::string_view name) = 0;
};

// A short account name the key service accepts from a request: a lower-case
// letter or "_" first, then up to 31 lower-case letters, digits, "_" or "-".
// No "-" first, no "/", no "..", no blanks: a name can never be taken for an
// option or a path by the tools it is passed to.
bool isSafeShortName(std::string_view name);

}  // namespace MacKey
