#include "guardian/key/planted_access.hpp"

#include <cctype>
#include <map>

#include "guardian/key/text_lines.hpp"

namespace MacKey {
namespace {

using TextLines::trimBlanks;

// Aliases nested deeper than this never grant: it bounds the walk through
// alias chains, loops included.
constexpr int kAliasDepthLimit = 8;

using AliasTable = std::map<std::string, std::vector<std::string>, std::less<>>;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The line up to its comment. "#include…" at the start, and "#" followed by
// digits where a user id may stand, are not comments.
std::string withoutComment(std::string_view line) {
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    const auto before = line.substr(0, at);
    const auto rest = line.substr(at + 1);
    if (before.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos &&
        rest.starts_with("include")) {
      return std::string(line);
    }
    // A group named by id ("%#27") keeps its hash as well.
    const bool startsWord =
        at == 0 || line[at - 1] == ',' || line[at - 1] == '%' || isSpace(line[at - 1]);
    if (startsWord && !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
      continue;
    }
    return std::string(line.substr(0, at));
  }
  return std::string(line);
}

std::vector<std::string> listItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const auto comma = text.find(',', start);
    const auto piece = trimBlanks(text.substr(start, comma - start));
    if (!piece.empty()) items.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

std::vector<std::string_view> splitDropEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    const auto piece = text.substr(start, at - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return pieces;
}

void readAliases(std::string_view line, AliasTable& table) {
  constexpr std::string_view keyword = "User_Alias";
  if (!line.starts_with(keyword)) return;
  for (auto piece : splitDropEmpty(line.substr(keyword.size()), ':')) {
    const auto equals = piece.find('=');
    if (equals == std::string_view::npos) continue;
    const auto name = piece.substr(0, equals);
    const auto members = piece.substr(equals + 1);
    if (name.empty() || members.empty()) continue;
    table[std::string(trimBlanks(name))] = listItems(members);
  }
}

std::optional<std::int64_t> numberAfterHash(std::string_view entry) {
  if (entry.size() < 2 || entry.front() != '#') return std::nullopt;
  std::int64_t value = 0;
  for (char c : entry.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (value > (INT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool groupGrants(std::string_view entry, const PlantedAccessReading::Me& me) {
  auto group = entry.substr(1);
  while (!group.empty() && group.front() == '"') group.remove_prefix(1);
  while (!group.empty() && group.back() == '"') group.remove_suffix(1);
  if (const auto id = numberAfterHash(group)) {
    if (me.leavingGroupID && *id == *me.leavingGroupID) return false;
    return me.groupIDs.contains(*id);
  }
  if (group == PlantedAccessReading::leavingGroup) return false;
  return me.groups.contains(std::string(group));
}

bool userGrants(std::string_view entry, const PlantedAccessReading::Me& me,
                const AliasTable& aliases, int depth) {
  if (entry.starts_with("!") || depth >= kAliasDepthLimit) return false;
  if (entry == "ALL" || entry == me.name) return true;
  if (me.uid && entry == "#" + std::to_string(*me.uid)) return true;
  if (entry.starts_with("%")) return groupGrants(entry, me);
  const auto alias = aliases.find(entry);
  if (alias == aliases.end()) return false;
  for (const auto& member : alias->second) {
    if (userGrants(member, me, aliases, depth + 1)) return true;
  }
  return false;
}

bool isRuleLine(std::string_view line) {
  const auto firstWord = line.substr(0, line.find_first_of(" \t\n\r\v\f"));
  for (std::string_view keyword : {"Defaults", "User_Alias", "Runas_Alias", "Host_Alias",
                                   "Cmnd_Alias", "Cmd_Alias", "#include", "@include"}) {
    if (firstWord.starts_with(keyword)) return false;
  }
  return line.find('=') != std::string_view::npos;
}

bool ruleGrants(std::string_view line, const PlantedAccessReading::Me& me,
                const AliasTable& aliases) {
  if (!isRuleLine(line)) return false;
  // A comma followed by white space joins the words around it.
  std::string head;
  for (char c : line.substr(0, line.find('='))) {
    if (isSpace(c) && !head.empty() && head.back() == ',') continue;
    head += c;
  }
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < head.size()) {
    while (start < head.size() && isSpace(head[start])) ++start;
    std::size_t end = start;
    while (end < head.size() && !isSpace(head[end])) ++end;
    if (end > start) words.push_back(head.substr(start, end - start));
    start = end;
  }
  if (words.size() < 2) return false;
  for (const auto& user : listItems(words.front())) {
    if (userGrants(user, me, aliases, 0)) return true;
  }
  return false;
}

}  // namespace

std::string joinedWords(const std::vector<PlantedAccess>& found) {
  std::string out;
  for (auto access : found) {
    if (!out.empty()) out += ",";
    out += platform::rawValue(access);
  }
  return out;
}

namespace PlantedAccessReading {

std::vector<std::string> logicalLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string pending;
  const auto finish = [&](std::string whole) {
    auto kept = std::string(trimBlanks(withoutComment(whole)));
    if (!kept.empty()) lines.push_back(std::move(kept));
  };
  for (auto line : TextLines::split(text)) {
    if (line.ends_with('\\')) {
      pending.append(line.substr(0, line.size() - 1));
      pending += ' ';
      continue;
    }
    finish(pending + std::string(line));
    pending.clear();
  }
  if (!pending.empty()) finish(pending);
  return lines;
}

std::optional<Include> includeOf(std::string_view line) {
  for (auto [word, kind] : {std::pair{std::string_view("#includedir"), Include::Kind::folder},
                            std::pair{std::string_view("@includedir"), Include::Kind::folder},
                            std::pair{std::string_view("#include"), Include::Kind::file},
                            std::pair{std::string_view("@include"), Include::Kind::file}}) {
    if (!line.starts_with(word)) continue;
    const auto rest = line.substr(word.size());
    if (rest.empty() || !isSpace(rest.front())) return std::nullopt;
    auto path = TextLines::trimSpace(rest);
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
      path = path.substr(1, path.size() - 2);
    }
    if (path.empty()) return std::nullopt;
    return Include{kind, std::string(path)};
  }
  return std::nullopt;
}

bool sudoGrants(const std::vector<std::string>& texts, const Me& me) {
  std::vector<std::string> lines;
  for (const auto& text : texts) {
    auto more = logicalLines(text);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  AliasTable aliases;
  for (const auto& line : lines) readAliases(line, aliases);
  for (const auto& line : lines) {
    if (ruleGrants(line, me, aliases)) return true;
  }
  return false;
}

bool sudoReads(std::string_view fileName) {
  return !fileName.empty() && fileName.find('.') == std::string_view::npos &&
         !fileName.ends_with('~');
}

bool hasActiveKey(std::string_view text) {
  for (auto line : TextLines::split(text)) {
    const auto kept = trimBlanks(line);
    if (!kept.empty() && !kept.starts_with('#')) return true;
  }
  return false;
}

std::vector<PlantedAccess> planted(const Files& files, const Me& me) {
  std::vector<PlantedAccess> found;
  if (sudoGrants(files.sudoers, me)) found.push_back(PlantedAccess::sudoRights);
  for (const auto& text : files.keyAccountAuthorizedKeys) {
    if (hasActiveKey(text)) {
      found.push_back(PlantedAccess::keyAccountSSH);
      break;
    }
  }
  return found;
}

}  // namespace PlantedAccessReading

namespace KeySplitReading {

KeySplit read(const std::set<std::string>& admins, const std::set<std::string>& accounts,
              std::string_view me, std::string_view keyAccount) {
  const std::string key(keyAccount);
  const std::string mine(me);
  std::set<std::string> others = admins;
  others.erase(mine);
  others.erase("root");
  if (accounts.contains(key) && !admins.contains(key)) return KeySplit::keyAccountNotAdmin;
  if (admins.contains(mine)) {
    return admins.contains(key) ? KeySplit::keyAccountReady : KeySplit::notStarted;
  }
  if (admins.contains(key)) {
    return others == std::set<std::string>{key} ? KeySplit::split : KeySplit::otherAdmin;
  }
  return others.empty() ? KeySplit::noAdminLeft : KeySplit::otherAdmin;
}

std::set<std::string> admins(std::string_view dsclOutput) {
  constexpr std::string_view marker = "GroupMembership:";
  for (auto line : TextLines::split(dsclOutput)) {
    if (!line.starts_with(marker)) continue;
    std::set<std::string> members;
    for (auto piece : splitDropEmpty(line.substr(marker.size()), ' ')) {
      members.emplace(piece);
    }
    return members;
  }
  return {};
}

}  // namespace KeySplitReading

}  // namespace MacKey
