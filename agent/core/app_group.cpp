#include "agent/core/app_group.hpp"

#include "platform/fs/folders.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

constexpr std::string_view kCaches = "Library/Caches";

std::string folderName(const std::optional<std::string>& bundleIdentifier) {
  if (bundleIdentifier && platform::isSingleFileName(*bundleIdentifier)) return *bundleIdentifier;
  return std::string(AppFolders::kFallbackIdentifier);
}

bool isFolder(const std::filesystem::path& path) {
  const auto status = platform::fs::statNoFollow(path).valueOr(std::nullopt);
  return status && status->type == platform::fs::FileType::directory;
}

}  // namespace

std::filesystem::path AppFolders::support(const platform::Paths& paths,
                                          const std::optional<std::string>& bundleIdentifier) {
  return paths.userApplicationSupport() / folderName(bundleIdentifier);
}

std::filesystem::path AppFolders::caches(const platform::Paths& paths,
                                         const std::optional<std::string>& bundleIdentifier) {
  return paths.userHome() / kCaches / folderName(bundleIdentifier);
}

bool AppGroup::isShared(const platform::Paths& paths) {
  const auto container = paths.groupContainer(identifier);
  return container && isFolder(*container);
}

std::filesystem::path AppGroup::containerURL(const platform::Paths& paths) {
  if (isShared(paths)) return *paths.groupContainer(identifier);
  const std::filesystem::path fallback = paths.userApplicationSupport() / kFallbackFolder;
  try {
    platform::fs::createFolder(fallback);
  } catch (const std::exception&) {
    // The caller's own read or write then fails with its own error.
  }
  return fallback;
}

std::optional<platform::Defaults> AppGroup::defaults(const platform::Paths& paths) {
  return platform::Defaults::suite(paths, identifier);
}

void SOSAsk::mark(const platform::Paths& paths, platform::Date now) {
  if (auto suite = AppGroup::defaults(paths)) {
    suite->set(kKey, platform::json::Json(now.secondsSince1970()));
  }
}

bool SOSAsk::take(const platform::Paths& paths, platform::Date now) {
  auto suite = AppGroup::defaults(paths);
  if (!suite) return false;
  const auto stored = suite->take(kKey);
  const double askedAt = stored && stored->is_number() ? stored->get<double>() : 0;
  if (!(askedAt > 0)) return false;
  const double elapsed = now.secondsSince1970() - askedAt;
  return elapsed >= 0 && elapsed <= fresh;
}

}  // namespace MarvaneCore
