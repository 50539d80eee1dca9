#pragma once

// The picture of the machine's accounts that the key setup steps judge, and
// the readers that turn the account tools' texts into single facts.
//
//   AccountFacts facts{.me = "alice", .admins = {{"alice", "marvanekey"}}, .accounts = {...}};
//   facts.split("marvanekey");  // KeySplit::keyAccountReady

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "guardian/key/planted_access.hpp"
#include "platform/core/date.hpp"

namespace MacKey {

struct AccountFacts {
  std::string me;
  std::optional<std::set<std::string>> admins = std::nullopt;
  std::optional<std::set<std::string>> accounts = std::nullopt;
  std::optional<std::set<std::string>> secureTokens = std::nullopt;
  std::optional<bool> fileVaultOn = std::nullopt;
  std::optional<bool> rootEnabled = std::nullopt;
  std::optional<std::vector<PlantedAccess>> plantedAccess = std::nullopt;
  std::optional<platform::Date> keyPasswordSetAt = std::nullopt;
  std::optional<bool> keyHasHint = std::nullopt;

  // Nothing when the administrators or the accounts were not gathered.
  std::optional<KeySplit> split(std::string_view keyAccount) const;

  bool operator==(const AccountFacts&) const = default;
};

namespace AccountFactsParsing {

std::optional<bool> hasSecureTokenFromAuthenticationAuthority(std::string_view text);
bool canSignInFromAuthenticationAuthority(std::string_view text);
std::optional<bool> hasSecureTokenFromSysadminctl(std::string_view text);
std::optional<bool> fileVaultOnFromFdesetup(std::string_view text);
// The number in the tag right after the "passwordLastSetTime" key, read as
// seconds since 1970; nothing when that is not a finite number.
std::optional<platform::Date> passwordLastSetFromAccountPolicyData(std::string_view text);
std::optional<bool> hasHintFromDSCL(std::string_view text);
std::optional<bool> rootEnabledFromAuthenticationAuthority(std::string_view text);

}  // namespace AccountFactsParsing

}  // namespace MacKey
