#include "agent/core/daily_log_store.hpp"

#include <system_error>

#include "agent/core/app_group.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneCore {
namespace {

enum class Loaded { missing, damaged, good };

Loaded load(const std::filesystem::path& file, DailyLog& log) {
  try {
    const auto bytes = platform::fs::readFileIfPresent(file);
    if (!bytes) return Loaded::missing;
    log = platform::json::decodeOrThrow<DailyLog>(*bytes);
    return Loaded::good;
  } catch (const std::exception&) {
    return Loaded::damaged;
  }
}

// Renames the file to the first free "<name>.damaged", "<name>.damaged-2" ...
bool moveAside(const std::filesystem::path& file) {
  constexpr int kMostCopies = 100;
  for (int n = 1; n <= kMostCopies; ++n) {
    std::string name = file.native() + ".damaged";
    if (n > 1) name += "-" + std::to_string(n);
    std::error_code error;
    if (std::filesystem::symlink_status(name, error).type() !=
        std::filesystem::file_type::not_found) {
      continue;
    }
    std::filesystem::rename(file, name, error);
    return !error;
  }
  return false;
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
    const platform::Bytes bytes = encode(log);
    if (bytes.empty()) return false;
    DailyLog stored;
    if (load(*url_, stored) == Loaded::damaged && !moveAside(*url_)) return false;
    platform::fs::writeFileAtomically(*url_, bytes, {.mode = 0600});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace MarvaneCore
