#include "lib/browsers/beat_files.hpp"

#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacBrowsers::BeatFiles {

namespace {

namespace fs = std::filesystem;

// A beat is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kBeatCap = 256 * 1024;
constexpr std::string_view kExtension = ".json";

// The beat file's bytes; nothing when it is missing or cannot be read.
std::optional<platform::Bytes> readBeatFile(const fs::path& path) {
  return platform::fs::readFileIfPresent(path, {.maxSize = kBeatCap}).valueOr(std::nullopt);
}

// The folder's names; none when it cannot be listed.
std::vector<std::string> namesIn(const fs::path& folder) {
  return platform::fs::listFolder(folder).valueOr({});
}

std::string prefixOf(LockedBrowser browser) {
  return std::string(platform::rawValue(browser)) + ".";
}

std::vector<NamedFile> readAll(const fs::path& folder, const std::vector<std::string>& names) {
  std::vector<NamedFile> files;
  for (const auto& name : names) {
    if (auto bytes = readBeatFile(folder / name)) files.push_back({name, std::move(*bytes)});
  }
  return files;
}

}  // namespace

std::map<LockedBrowser, std::vector<Beat>> group(const std::vector<NamedFile>& files) {
  std::map<LockedBrowser, std::vector<Beat>> beats;
  for (const auto& file : files) {
    if (!file.name.ends_with(kExtension)) continue;
    const auto browser = lockedBrowser(std::string_view(file.name).substr(0, file.name.find('.')));
    if (!browser) continue;
    if (auto beat = Beat::decode(file.data)) beats[*browser].push_back(std::move(*beat));
  }
  return beats;
}

std::map<LockedBrowser, std::vector<Beat>> read(const fs::path& folder) {
  return group(readAll(folder, namesIn(folder)));
}

std::optional<Beat> latest(const std::optional<std::vector<Beat>>& beats) {
  if (!beats || beats->empty()) return std::nullopt;
  const Beat* newest = &beats->front();
  for (const auto& beat : *beats) {
    if (beat.at > newest->at) newest = &beat;
  }
  return *newest;
}

std::vector<std::string> closedNames(const std::vector<NamedFile>& files, LockedBrowser browser) {
  const auto prefix = prefixOf(browser);
  std::vector<std::string> names;
  for (const auto& file : files) {
    if (!file.name.starts_with(prefix) || !file.name.ends_with(kExtension)) continue;
    const auto beat = Beat::decode(file.data);
    if (beat && beat->closedAt) names.push_back(file.name);
  }
  return names;
}

std::size_t removeClosed(LockedBrowser browser, const fs::path& folder) {
  const auto prefix = prefixOf(browser);
  auto names = namesIn(folder);
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
  std::size_t removed = 0;
  for (const auto& name : closedNames(readAll(folder, names), browser)) {
    const auto again = readBeatFile(folder / name);
    if (!again || closedNames({{name, *again}}, browser).empty()) continue;
    try {
      if (platform::fs::removeFile(folder / name)) ++removed;
    } catch (const std::exception&) {
      // Another reader may have removed it; the count says what this call did.
    }
  }
  return removed;
}

}  // namespace MacBrowsers::BeatFiles
