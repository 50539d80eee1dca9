#include "lib/health/heartbeat_credentials_file.hpp"

#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacHealth {

namespace fs = platform::fs;
using platform::crypto::SecretBytes;
using platform::json::Json;

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Wipes a text that held the secret.
void wipe(std::string& text) noexcept {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

// The credentials' file bytes, held as a secret.
SecretBytes encode(const HeartbeatCredentials& credentials) {
  Json json = platform::json::toJson(credentials);
  std::string text;
  {
    const TokenWipe wipe(json);
    text = platform::json::dump(json);
  }
  SecretBytes bytes(platform::toBytes(text));
  wipe(text);
  return bytes;
}

}  // namespace

HeartbeatCredentialsFile::HeartbeatCredentialsFile(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

void HeartbeatCredentialsFile::prepareFolder() const {
  fs::createFolder(folder_, {.mode = kFolderMode});
  auto found = fs::statNoFollow(folder_);
  if (!found) throw std::move(found).error();
  const auto& status = *found;
  if (!status) throw fs::FsError(fs::FsErrorKind::missing, "prepare folder", folder_);
  if (status->type != fs::FileType::directory) {
    throw fs::FsError(fs::FsErrorKind::notDirectory, "prepare folder", folder_);
  }
  if (status->owner != ::geteuid()) {
    throw fs::FsError(fs::FsErrorKind::wrongOwner, "prepare folder", folder_);
  }
  // A folder of ours that others may enter is closed to them before a secret
  // goes into it.
  if ((status->mode & 07777) != kFolderMode && ::chmod(folder_.c_str(), kFolderMode) != 0) {
    throw fs::FsError::fromErrno("prepare folder", folder_, errno);
  }
}

void HeartbeatCredentialsFile::save(const HeartbeatCredentials& credentials) const {
  const SecretBytes bytes = encode(credentials);
  prepareFolder();
  fs::writeFileAtomically(path(), bytes.view(), {.mode = kFileMode});
}

std::optional<HeartbeatCredentials> HeartbeatCredentialsFile::load() const {
  const fs::ReadRequirements requirements{
      .owner = ::geteuid(), .forbiddenModeBits = 077, .maxSize = maxSize};
  auto read = fs::readFileIfPresent(path(), requirements);
  if (!read) throw std::move(read).error();
  if (!*read) return std::nullopt;
  const SecretBytes bytes(std::move(**read));
  auto json = platform::json::tryParse(bytes.view());
  if (!json) return std::nullopt;
  const TokenWipe wipe(*json);
  return platform::json::tryDecode<HeartbeatCredentials>(*json);
}

bool HeartbeatCredentialsFile::remove() const { return fs::removeFile(path()); }

}  // namespace MacHealth
