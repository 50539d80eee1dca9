#include "lib/browsers/browser_copies.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "lib/browsers/profile_files.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/paths/paths.hpp"

namespace MacBrowsers::BrowserCopies {

namespace {

namespace fs = std::filesystem;

// Preferences of a long-used profile run to a few megabytes.
constexpr std::size_t kPreferencesCap = 32 * 1024 * 1024;
constexpr std::size_t kProfilesIniCap = 1024 * 1024;
constexpr std::size_t kExtensionsJSONCap = 16 * 1024 * 1024;

struct DataFolderNames {
  LockedBrowser browser;
  std::string_view macOS;                        // under "Library/Application Support"
  std::array<std::string_view, 2> linuxFolders;  // under the home folder; empty when unused
};

constexpr std::array<DataFolderNames, 4> kDataFolders{{
    {LockedBrowser::chrome, "Google/Chrome", {".config/google-chrome", ".config/chromium"}},
    {LockedBrowser::edge, "Microsoft Edge", {".config/microsoft-edge", ""}},
    {LockedBrowser::brave,
     "BraveSoftware/Brave-Browser",
     {".config/BraveSoftware/Brave-Browser", ""}},
    {LockedBrowser::firefox,
     "Firefox",
     {".mozilla/firefox", "snap/firefox/common/.mozilla/firefox"}},
}};

const DataFolderNames& namesOf(LockedBrowser browser) {
  for (const auto& names : kDataFolders) {
    if (names.browser == browser) return names;
  }
  return kDataFolders.front();
}

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<platform::Bytes> readCapped(const fs::path& path, std::size_t cap) {
  return platform::fs::readFileIfPresent(path, {.maxSize = cap}).valueOr(std::nullopt);
}

std::optional<std::vector<std::string>> listed(const fs::path& folder) {
  auto names = platform::fs::listFolder(folder);
  if (!names) return std::nullopt;
  return std::move(names).value();
}

bool isPresent(const fs::path& path) {
  return platform::fs::statNoFollow(path).valueOr(std::nullopt).has_value();
}

// A version folder of the identity that the browser has just unpacked and
// not yet listed in its settings.
std::optional<MarvaneCopy> justAddedCopy(const fs::path& profileFolder, const std::string& profile,
                                         const std::string& id, MarvaneCopy::Source source,
                                         platform::Date now) {
  if (!platform::isSingleFileName(id)) return std::nullopt;
  const auto names = listed(profileFolder / "Extensions" / id);
  if (!names) return std::nullopt;
  std::optional<std::string> best;
  std::string bestVersion;
  for (const auto& name : *names) {
    if (!ProfileFiles::isVersionFolderName(name)) continue;
    if (!isJustAdded(profileFolder / "Extensions" / id / name, now)) continue;
    const std::string version = ProfileFiles::versionFromPath(name).value_or("0");
    if (!best || isOlderVersion(bestVersion, version)) {
      best = name;
      bestVersion = version;
    }
  }
  if (!best) return std::nullopt;
  return MarvaneCopy{.profile = profile,
                     .source = source,
                     .version = ProfileFiles::versionFromPath(*best),
                     .enabled = true,
                     .pausedForPermissions = false};
}

std::vector<MarvaneCopy> chromiumProfile(const fs::path& folder, const std::string& profile,
                                         platform::Date now, const MarvaneExtension& ids) {
  std::vector<platform::Bytes> files;
  for (const char* name : {"Secure Preferences", "Preferences"}) {
    if (auto bytes = readCapped(folder / name, kPreferencesCap)) files.push_back(std::move(*bytes));
  }
  std::set<std::string> seen;
  auto copies = ProfileFiles::chromiumCopies(profile, files, ids, seen);
  std::vector<MarvaneCopy> added;
  for (const auto& [id, source] : ProfileFiles::chromiumIdentities(ids)) {
    if (source == MarvaneCopy::Source::development || seen.contains(id)) continue;
    if (auto copy = justAddedCopy(folder, profile, id, source, now)) added.push_back(*copy);
  }
  std::sort(added.begin(), added.end(), [](const auto& a, const auto& b) {
    return platform::rawValue(a.source) < platform::rawValue(b.source);
  });
  copies.insert(copies.end(), added.begin(), added.end());
  return copies;
}

std::optional<std::vector<MarvaneCopy>> readChromium(const fs::path& dataFolder, platform::Date now,
                                                     const MarvaneExtension& ids) {
  auto names = listed(dataFolder);
  if (!names) return std::nullopt;
  std::erase_if(*names, [&](const std::string& name) {
    return name == "Guest Profile" || name == "System Profile" ||
           !isPresent(dataFolder / name / "Preferences");
  });
  if (names->empty()) return std::nullopt;
  std::sort(names->begin(), names->end());
  std::vector<MarvaneCopy> copies;
  for (const auto& name : *names) {
    const auto found = chromiumProfile(dataFolder / name, name, now, ids);
    copies.insert(copies.end(), found.begin(), found.end());
  }
  return copies;
}

std::optional<std::vector<MarvaneCopy>> readFirefox(const fs::path& dataFolder, platform::Date now,
                                                    const MarvaneExtension& ids) {
  const auto ini = readCapped(dataFolder / "profiles.ini", kProfilesIniCap);
  if (!ini) return std::nullopt;
  const auto paths = ProfileFiles::firefoxProfilePaths(*ini);
  if (!paths) return std::nullopt;
  std::vector<MarvaneCopy> copies;
  for (const auto& entry : *paths) {
    const fs::path folder = entry.isRelative ? dataFolder / entry.path : fs::path(entry.path);
    const std::string profile = (folder / "").parent_path().filename().string();
    if (const auto json = readCapped(folder / "extensions.json", kExtensionsJSONCap)) {
      if (auto copy = ProfileFiles::firefoxCopy(profile, *json, ids)) {
        copies.push_back(std::move(*copy));
        continue;
      }
    }
    if (!platform::isSingleFileName(ids.firefoxID + ".xpi")) continue;
    if (isJustAdded(folder / "extensions" / (ids.firefoxID + ".xpi"), now)) {
      copies.push_back({.profile = profile,
                        .source = MarvaneCopy::Source::firefoxAddOns,
                        .version = std::nullopt,
                        .enabled = true,
                        .pausedForPermissions = false});
    }
  }
  return copies;
}

}  // namespace

fs::path dataFolder(LockedBrowser browser, const fs::path& home) {
  return home / "Library/Application Support" / namesOf(browser).macOS;
}

std::vector<fs::path> dataFolders(LockedBrowser browser, const fs::path& home) {
  std::vector<fs::path> folders{dataFolder(browser, home)};
  for (const auto name : namesOf(browser).linuxFolders) {
    if (!name.empty()) folders.push_back(home / name);
  }
  return folders;
}

bool isJustAdded(const fs::path& path, platform::Date now) {
  const auto status = platform::fs::statNoFollow(path).valueOr(std::nullopt);
  if (!status) return false;
  // The later of its creation and its last change.
  const platform::Date latest =
      std::max(status->modified, status->created.value_or(status->modified));
  const double age = now.since(latest);
  return age < justAddedWindow && age >= -justAddedFuture;
}

std::optional<std::vector<MarvaneCopy>> readFolder(LockedBrowser browser, const fs::path& folder,
                                                   platform::Date now,
                                                   const MarvaneExtension& ids) {
  return browser == LockedBrowser::firefox ? readFirefox(folder, now, ids)
                                           : readChromium(folder, now, ids);
}

std::optional<std::vector<MarvaneCopy>> read(LockedBrowser browser, const fs::path& home,
                                             platform::Date now, const MarvaneExtension& ids) {
  for (const auto& folder : dataFolders(browser, home)) {
    if (auto copies = readFolder(browser, folder, now, ids)) return copies;
  }
  return std::nullopt;
}

bool onlyOlderCopies(const std::optional<std::vector<MarvaneCopy>>& copies) {
  if (!copies) return false;
  bool anyEnabled = false;
  for (const auto& copy : *copies) {
    if (!copy.enabled) continue;
    anyEnabled = true;
    if (!copy.tooOldToConnect()) return false;
  }
  return anyEnabled;
}

bool onlyOlderCopies(LockedBrowser browser, const fs::path& home, platform::Date now,
                     const MarvaneExtension& ids) {
  return onlyOlderCopies(read(browser, home, now, ids));
}

}  // namespace MacBrowsers::BrowserCopies
