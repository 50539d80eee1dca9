#include "guardian/daemon/account_lines.hpp"

#include <charconv>
#include <vector>

namespace guardian::AccountLines {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::optional<std::int64_t> decimal(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

std::map<std::string, Account> accounts(std::string_view passwd) {
  std::map<std::string, Account> out;
  for (const auto line : split(passwd, '\n')) {
    const auto fields = split(line, ':');
    if (fields.size() < 7 || fields[0].empty() || fields[0].front() == '#') continue;
    const auto uid = decimal(fields[2]);
    if (!uid) continue;
    const std::string name(fields[0]);
    out.try_emplace(name, Account{name, *uid, std::filesystem::path(std::string(fields[5]))});
  }
  return out;
}

std::map<std::string, std::filesystem::path> people(std::string_view passwd) {
  std::map<std::string, std::filesystem::path> out;
  for (const auto& [name, account] : accounts(passwd)) {
    if (account.uid >= kFirstPersonId && account.uid <= kLastPersonId) out[name] = account.home;
  }
  return out;
}

std::optional<std::set<std::string>> groupMembers(std::string_view groupFile,
                                                  std::string_view group) {
  for (const auto line : split(groupFile, '\n')) {
    const auto fields = split(line, ':');
    if (fields.size() < 4 || fields[0] != group) continue;
    std::set<std::string> members;
    for (const auto member : split(fields[3], ',')) {
      if (!member.empty()) members.emplace(member);
    }
    return members;
  }
  return std::nullopt;
}

std::optional<std::string> nameOf(std::string_view passwd, std::int64_t uid) {
  for (const auto& [name, account] : accounts(passwd)) {
    if (account.uid == uid) return name;
  }
  return std::nullopt;
}

}  // namespace guardian::AccountLines
