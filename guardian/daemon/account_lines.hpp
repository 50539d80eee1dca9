#pragma once

// Readers of the system's account files ("/etc/passwd", "/etc/group"),
// pure so each rule is tested on text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace guardian::AccountLines {

// The ids of people's accounts, as the guardian counts them.
inline constexpr std::int64_t kFirstPersonId = 500;
inline constexpr std::int64_t kLastPersonId = 64999;

struct Account {
  std::string name;
  std::int64_t uid = 0;
  std::filesystem::path home;

  bool operator==(const Account&) const = default;
};

// Every well-formed line of a passwd file ("name:x:uid:gid:gecos:home:shell").
std::map<std::string, Account> accounts(std::string_view passwd);

// The accounts whose id lies in 500 to 64999 inclusive, with their homes.
std::map<std::string, std::filesystem::path> people(std::string_view passwd);

// The members listed for a group in a group file ("name:x:gid:a,b"); absent
// when the group has no line.
std::optional<std::set<std::string>> groupMembers(std::string_view groupFile,
                                                  std::string_view group);

// The name of the account with this id; absent when there is none.
std::optional<std::string> nameOf(std::string_view passwd, std::int64_t uid);

}  // namespace guardian::AccountLines
