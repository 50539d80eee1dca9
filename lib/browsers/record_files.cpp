#include "lib/browsers/record_files.hpp"

#include <limits>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/random.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"

namespace MacBrowsers::RecordFiles {

namespace {

constexpr std::string_view kExtension = ".json";
// Far more than two processes can race for in one millisecond.
constexpr int kNameAttempts = 64;
constexpr std::size_t kSuffixBytes = 6;

template <class Record>
std::optional<platform::Bytes> encoded(const Record& record) {
  auto bytes = platform::json::encode(record);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::string withSuffix(const std::string& name) {
  const std::string stem = name.substr(0, name.size() - kExtension.size());
  return stem + "." + platform::crypto::toHex(platform::crypto::randomBytes(kSuffixBytes)) +
         std::string(kExtension);
}

}  // namespace

bool isSafeName(std::string_view name) {
  return platform::isSingleFileName(name) && name.front() != '.' && name.size() <= maxNameLength &&
         name.size() > kExtension.size() && name.ends_with(kExtension);
}

bool writeBeat(const std::filesystem::path& folder, std::string_view name,
               const NativeMessage::Beat& beat) {
  const auto bytes = encoded(beat);
  if (!bytes || !isSafeName(name)) return false;
  platform::fs::writeFileAtomically(folder / name, *bytes);
  return true;
}

std::optional<std::filesystem::path> writeRequest(const std::filesystem::path& folder,
                                                  const HostRequest& request) {
  const auto bytes = encoded(request);
  const std::string name = request.fileName();
  if (!bytes || !isSafeName(name)) return std::nullopt;
  platform::fs::createFolder(folder);
  if (request.kind == HostRequest::Kind::adopt) {
    platform::fs::writeFileAtomically(folder / name, *bytes);
    return folder / name;
  }
  std::string chosen = name;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    if (isSafeName(chosen) && platform::fs::createFileExclusively(folder / chosen, *bytes)) {
      return folder / chosen;
    }
    chosen = withSuffix(name);
  }
  throw platform::fs::FsError::fromErrno("create request file", folder / name, EEXIST);
}

std::optional<SiteUsage> writeUsage(const std::filesystem::path& folder, SiteUsage usage) {
  if (!isSafeName(usage.fileName())) return std::nullopt;
  platform::fs::createFolder(folder);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const auto bytes = encoded(usage);
    const std::string name = usage.fileName();
    if (!bytes || !isSafeName(name)) return std::nullopt;
    if (platform::fs::createFileExclusively(folder / name, *bytes)) return usage;
    if (usage.seq == std::numeric_limits<std::int64_t>::max()) break;
    usage.seq += 1;
  }
  throw platform::fs::FsError::fromErrno("create usage record", folder / usage.fileName(), EEXIST);
}

}  // namespace MacBrowsers::RecordFiles
