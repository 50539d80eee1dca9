#include "lib/browsers/profile_files.hpp"

#include <algorithm>

#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacBrowsers::ProfileFiles {

namespace {

using platform::json::Json;

// Non-empty pieces of the text split at the separator.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  while (true) {
    const auto at = text.find(separator);
    if (const auto piece = text.substr(0, at); !piece.empty()) out.push_back(piece);
    if (at == std::string_view::npos) return out;
    text.remove_prefix(at + 1);
  }
}

const Json* member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

bool isZero(const Json& value) { return value.is_number() && value.get<double>() == 0; }

bool hasBitFour(const Json& value) {
  if (value.is_number_integer()) return (value.get<std::int64_t>() & 4) != 0;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return number >= 0 && number < 9.2e18 && (static_cast<std::int64_t>(number) & 4) != 0;
  }
  return false;
}

bool isEnabled(const Json& setting) {
  if (const auto* state = member(setting, "state"); state && isZero(*state)) return false;
  const auto* reasons = member(setting, "disable_reasons");
  if (!reasons) return true;
  if (reasons->is_array()) return reasons->empty();
  if (reasons->is_number()) return isZero(*reasons);
  return true;
}

bool isPausedForPermissions(const Json& setting) {
  const auto* reasons = member(setting, "disable_reasons");
  if (!reasons) return false;
  if (reasons->is_array()) {
    return std::any_of(reasons->begin(), reasons->end(),
                       [](const Json& r) { return r.is_number() && r.get<double>() == 4; });
  }
  return hasBitFour(*reasons);
}

const Json* settingsOf(const Json& document) {
  const auto* extensions = member(document, "extensions");
  const auto* settings = extensions ? member(*extensions, "settings") : nullptr;
  return settings && settings->is_object() ? settings : nullptr;
}

std::optional<MarvaneCopy> copyFromSetting(const std::string& profile, MarvaneCopy::Source source,
                                           const Json& setting) {
  if (!setting.is_object() || setting.empty()) return std::nullopt;
  const auto* path = member(setting, "path");
  if (!path || !path->is_string() || path->get_ref<const std::string&>().empty()) {
    return std::nullopt;
  }
  const auto& text = path->get_ref<const std::string&>();
  return MarvaneCopy{.profile = profile,
                     .source = source,
                     .version = text.starts_with('/') ? std::nullopt : versionFromPath(text),
                     .enabled = isEnabled(setting),
                     .pausedForPermissions = isPausedForPermissions(setting)};
}

// Line breaks of every kind, as the browser's own file reader splits lines.
std::vector<std::string_view> lines(std::string_view text) {
  static constexpr std::string_view kBreaks[] = {
      "\r\n", "\n", "\v", "\f", "\r", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  std::vector<std::string_view> out;
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 0;
    for (const auto brk : kBreaks) {
      if (text.substr(at).starts_with(brk)) {
        length = brk.size();
        break;
      }
    }
    if (length == 0) {
      ++at;
      continue;
    }
    out.push_back(text.substr(start, at - start));
    at += length;
    start = at;
  }
  out.push_back(text.substr(start));
  return out;
}

std::string_view trimmed(std::string_view line) {
  constexpr std::string_view kBlank = " \t";
  const auto first = line.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::vector<std::pair<std::string, MarvaneCopy::Source>> chromiumIdentities(
    const MarvaneExtension& ids) {
  std::vector<std::pair<std::string, MarvaneCopy::Source>> table{
      {ids.chromeID, MarvaneCopy::Source::chromeWebStore},
      {ids.developmentID, MarvaneCopy::Source::development}};
  if (ids.edgeID) table.emplace_back(*ids.edgeID, MarvaneCopy::Source::edgeAddOns);
  return table;
}

std::vector<MarvaneCopy> chromiumCopies(const std::string& profile,
                                        const std::vector<platform::Bytes>& files,
                                        const MarvaneExtension& ids, std::set<std::string>& seen) {
  const auto identities = chromiumIdentities(ids);
  std::vector<MarvaneCopy> copies;
  std::set<std::string> found;
  for (const auto& bytes : files) {
    const auto document = platform::json::tryParse(bytes);
    const auto* settings = document ? settingsOf(*document) : nullptr;
    if (!settings) continue;
    for (const auto& [id, source] : identities) {
      const auto* setting = member(*settings, id.c_str());
      if (!setting) continue;
      seen.insert(id);
      if (found.contains(id)) continue;
      if (auto copy = copyFromSetting(profile, source, *setting)) {
        found.insert(id);
        copies.push_back(std::move(*copy));
      }
    }
  }
  std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    return platform::rawValue(a.source) < platform::rawValue(b.source);
  });
  return copies;
}

std::optional<std::string> versionFromPath(std::string_view path) {
  const auto components = pieces(path, '/');
  if (components.empty()) return std::nullopt;
  const auto parts = pieces(components.back(), '_');
  if (parts.empty()) return std::nullopt;
  return std::string(parts.front());
}

bool isVersionFolderName(std::string_view name) {
  if (name.find('_') == std::string_view::npos) return false;
  const auto parts = pieces(name, '_');
  if (parts.empty()) return false;
  const auto numbers = pieces(parts.front(), '.');
  return std::all_of(numbers.begin(), numbers.end(),
                     [](std::string_view n) { return parseVersion(n).has_value(); });
}

std::optional<std::vector<FirefoxProfilePath>> firefoxProfilePaths(platform::ByteView ini) {
  const std::string_view text(reinterpret_cast<const char*>(ini.data()), ini.size());
  if (!platform::text::isValidUtf8(text)) return std::nullopt;
  std::vector<FirefoxProfilePath> paths;
  std::optional<std::string> path;
  bool relative = true;
  const auto close = [&] {
    if (!path) return;
    FirefoxProfilePath entry{*path, relative};
    if (std::find(paths.begin(), paths.end(), entry) == paths.end()) paths.push_back(entry);
  };
  for (const auto raw : lines(text)) {
    const auto line = trimmed(raw);
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      close();
      path.reset();
      relative = true;
    } else if (line.starts_with("Path=")) {
      path = std::string(line.substr(5));
    } else if (line == "IsRelative=0") {
      relative = false;
    }
  }
  close();
  return paths;
}

std::optional<MarvaneCopy> firefoxCopy(const std::string& profile,
                                       platform::ByteView extensionsJSON,
                                       const MarvaneExtension& ids) {
  const auto document = platform::json::tryParse(extensionsJSON);
  const auto* addons = document ? member(*document, "addons") : nullptr;
  if (!addons || !addons->is_array()) return std::nullopt;
  if (!std::all_of(addons->begin(), addons->end(), [](const Json& a) { return a.is_object(); })) {
    return std::nullopt;
  }
  for (const auto& addon : *addons) {
    const auto* id = member(addon, "id");
    if (!id || !id->is_string() || id->get_ref<const std::string&>() != ids.firefoxID) continue;
    const auto* version = member(addon, "version");
    bool disabled = false;
    for (const auto* key : {"userDisabled", "appDisabled", "softDisabled", "embedderDisabled"}) {
      const auto* flag = member(addon, key);
      disabled = disabled || (flag && flag->is_boolean() && flag->get<bool>());
    }
    return MarvaneCopy{.profile = profile,
                       .source = MarvaneCopy::Source::firefoxAddOns,
                       .version = version && version->is_string()
                                      ? std::optional(version->get<std::string>())
                                      : std::nullopt,
                       .enabled = !disabled,
                       .pausedForPermissions = false};
  }
  return std::nullopt;
}

}  // namespace MacBrowsers::ProfileFiles
