/*
 * Loads and saves the log through one helper that tells a missing file from a damaged one. Reading
 * treats both as an empty log, while writing uses the difference to decide whether the old file is
 * moved aside first.
 */
#include "agent/core/daily_log_store.hpp"

#include "agent/core/app_group.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/move_aside.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneCore {
namespace {

enum class Loaded { missing, damaged, good };

// The outer result says whether the read worked, the inner one whether a file was there. The log
// is assigned only when decoding succeeds.
Loaded load(const std::filesystem::path& file, DailyLog& log) {
  const auto bytes = platform::fs::readFileIfPresent(file);
  if (!bytes) return Loaded::damaged;
  if (!*bytes) return Loaded::missing;
  auto decoded = platform::json::decode<DailyLog>(**bytes);
  if (!decoded) return Loaded::damaged;
  log = std::move(*decoded);
  return Loaded::good;
}

}  // namespace

std::filesystem::path DailyLogStore::defaultURL(
    const platform::Paths& paths, const std::optional<std::string>& bundleIdentifier) {
  return AppFolders::support(paths, bundleIdentifier) / kFileName;
}

DailyLog DailyLogStore::read() const {
  DailyLog log;
  if (!url_ || load(*url_, log) != Loaded::good) return {};
  return log;
}

platform::Bytes DailyLogStore::encode(const DailyLog& log) {
  return platform::json::encode(log, {.escapeSlashes = true});
}

bool DailyLogStore::write(const DailyLog& log) const {
  if (!url_) return false;
  try {
    platform::fs::createFolder(url_->parent_path());
    // Encodes before touching the old file, so a log that yields no bytes leaves that file where
    // it is.
    const platform::Bytes bytes = encode(log);
    if (bytes.empty()) return false;
    DailyLog stored;
    if (load(*url_, stored) == Loaded::damaged) platform::fs::moveAside(*url_);
    platform::fs::writeFileAtomically(*url_, bytes, {.mode = 0600});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace MarvaneCore
