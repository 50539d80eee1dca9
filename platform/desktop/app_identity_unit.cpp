#include "platform/desktop/app_identity_unit.hpp"

#include <algorithm>
#include <optional>

#include "platform/crypto/hex.hpp"

namespace platform::desktop {
namespace {

// A unit name's text with its "\xNN" escapes turned back into bytes; nothing for a broken
// escape or one that makes a byte no entry id holds (a "/" or a zero byte).
std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      out.push_back(text[at]);
      continue;
    }
    if (at + 3 >= text.size() || text[at + 1] != 'x') return std::nullopt;
    const auto byte = crypto::fromHex(text.substr(at + 2, 2));
    if (!byte || byte->front() == '/' || byte->front() == 0) return std::nullopt;
    out.push_back(static_cast<char>(byte->front()));
    at += 3;
  }
  return out;
}

// The "[<launcher>-]<ApplicationID>" part of an application unit's name; nothing for a name of
// another form.
std::optional<std::string_view> applicationPart(std::string_view unit) {
  constexpr std::string_view kPrefix = "app-";
  constexpr std::string_view kScope = ".scope";
  constexpr std::string_view kService = ".service";
  if (!unit.starts_with(kPrefix)) return std::nullopt;
  unit.remove_prefix(kPrefix.size());
  if (unit.ends_with(kScope)) {
    unit.remove_suffix(kScope.size());
    // A scope always ends in "-<RANDOM>".
    const auto dash = unit.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == unit.size()) return std::nullopt;
    unit = unit.substr(0, dash);
  } else if (unit.ends_with(kService)) {
    unit.remove_suffix(kService.size());
    unit = unit.substr(0, unit.find('@'));
  } else {
    return std::nullopt;
  }
  if (unit.empty() || unit.front() == '-' || unit.back() == '-') return std::nullopt;
  return unit;
}

void addId(std::vector<std::string>& ids, std::string_view text) {
  auto id = unescaped(text);
  if (!id || id->empty()) return;
  *id += ".desktop";
  if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(std::move(*id));
}

}  // namespace

std::vector<std::string> entryIdsOfUnit(std::string_view unit) {
  const auto part = applicationPart(unit);
  if (!part) return {};
  std::vector<std::string> ids;
  const auto dash = part->find('-');
  if (dash != std::string_view::npos) addId(ids, part->substr(dash + 1));
  addId(ids, *part);
  return ids;
}

std::vector<std::string> entryIdsOfCgroup(std::string_view cgroup) {
  constexpr std::string_view kNamed = ":name=systemd:";
  std::optional<std::string_view> unified;
  std::optional<std::string_view> named;
  for (std::size_t at = 0; at < cgroup.size();) {
    const auto end = cgroup.find('\n', at);
    const auto line = cgroup.substr(at, end == std::string_view::npos ? end : end - at);
    if (line.starts_with("0::")) unified = line.substr(3);
    if (const auto where = line.find(kNamed); where != std::string_view::npos) {
      named = line.substr(where + kNamed.size());
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  // A machine with both shows an empty unified path ("0::/") beside systemd's own hierarchy.
  std::string_view path = unified.value_or("");
  if ((path.empty() || path == "/") && named) path = *named;
  while (!path.empty()) {
    const auto slash = path.rfind('/');
    const auto name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    auto ids = entryIdsOfUnit(name);
    if (!ids.empty()) return ids;
    if (slash == std::string_view::npos) break;
    path = path.substr(0, slash);
  }
  return {};
}

}  // namespace platform::desktop
