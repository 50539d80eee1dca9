/*
 * Keeps the handler's status as JSON that is loaded, changed by one message and replaced whole.
 * Recording takes the mutex, then the file lock, and holds both from the read to the write.
 * Problems with reading or writing lead to an empty or unsaved status instead of an error.
 */
#include "safari/status_file.hpp"

#include "lib/browsers/safari_bridge.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "safari/file_lock.hpp"

namespace safari {

namespace json = platform::json;
using MacBrowsers::SafariStatus;

namespace {

// A status file is a few kilobytes; anything much larger is not one.
constexpr std::size_t kMaxStatusSize = 1024 * 1024;

std::optional<SafariStatus> readStatus(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  const auto bytes = platform::fs::readFileIfPresent(*path, {.maxSize = kMaxStatusSize});
  if (!bytes || !*bytes) return std::nullopt;
  return json::decode<SafariStatus>(**bytes);
}

// The hidden lock file beside the status file.
std::filesystem::path lockPath(const std::filesystem::path& status) {
  // For example, safari-status.json gives .safari-status.json.lock in the same folder.
  return status.parent_path() / ("." + status.filename().string() + ".lock");
}

}  // namespace

// Only a reference to the shared folder is kept, so that object must outlive this one.
StatusFile::StatusFile(const MacIPC::SharedFolder& shared, std::optional<std::string> extensionID)
    : shared_(shared), extensionID_(std::move(extensionID)) {}

std::optional<std::filesystem::path> StatusFile::path() const {
  if (extensionID_) return shared_.safariStatus(SafariStatus::fileName(*extensionID_));
  return shared_.safariStatus(SafariStatus::legacyFileName);
}

SafariStatus StatusFile::read(const std::optional<std::filesystem::path>& path) const {
  if (auto status = readStatus(path)) return std::move(*status);
  // Lets a handler with an identifier start from the older file's contents; once its own file has
  // been written and reads, that one wins.
  if (auto legacy = readStatus(shared_.safariStatus(SafariStatus::legacyFileName))) {
    return std::move(*legacy);
  }
  return SafariStatus{};
}

SafariStatus StatusFile::record(const json::Json& message,
                                const std::optional<std::string>& profile, platform::Date now) {
  const std::lock_guard inProcess(mutex_);
  const auto target = path();
  std::optional<FileLock> acrossProcesses;
  // Must come before the read: two processes that both read 3 catches would each write 4, and one
  // catch would be lost.
  if (target) acrossProcesses.emplace(lockPath(*target));
  auto status = read(target);
  MacBrowsers::SafariBridge::record(message, profile, extensionID_, status, now);
  const auto bytes = json::encode(status);
  // Without a target, or with nothing encoded, the write is skipped, so an existing file is not
  // replaced by an empty one. The caller still gets the changed status.
  if (target && !bytes.empty()) {
    try {
      platform::fs::writeFileAtomically(*target, bytes);
    } catch (const std::exception&) {
      // The status stays as it was; the next message writes it again.
    }
  }
  return status;
}

}  // namespace safari
