#include "lib/ipc/root_owned_file.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacIPC::RootOwnedFile {
namespace {

constexpr std::int64_t kRoot = 0;
constexpr mode_t kForbiddenBits = 0022;
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.lexically_normal().parent_path();
}

}  // namespace

std::filesystem::path guardianFolder(const platform::Paths& paths) {
  return paths.guardianFolder();
}

std::filesystem::path policy(const platform::Paths& paths) {
  return guardianFolder(paths) / kPolicyName;
}

std::optional<FileAttributes> fileSystemAttributes(const std::filesystem::path& path) {
  try {
    const auto status = platform::fs::statNoFollow(path);
    if (!status) return std::nullopt;
    return FileAttributes{static_cast<std::int64_t>(status->owner),
                          static_cast<std::int64_t>(status->mode), status->type};
  } catch (const platform::fs::FsError&) {
    return std::nullopt;
  }
}

bool trusted(const FileAttributes& attributes, bool directory) {
  if (attributes.owner != kRoot) return false;
  if (!attributes.permissions || (*attributes.permissions & kForbiddenBits) != 0) return false;
  const auto expected =
      directory ? platform::fs::FileType::directory : platform::fs::FileType::regular;
  return attributes.type == expected;
}

std::optional<platform::Bytes> read(const std::filesystem::path& file,
                                    const AttributeReader& attributes) {
  if (!attributes) return std::nullopt;
  const auto folder = attributes(folderOf(file));
  if (!folder || !trusted(*folder, true)) return std::nullopt;
  const auto own = attributes(file);
  if (!own || !trusted(*own, false)) return std::nullopt;
  try {
    return platform::fs::readFile(
        file, {.owner = static_cast<uid_t>(kRoot), .forbiddenModeBits = kForbiddenBits});
  } catch (const platform::fs::FsError&) {
    return std::nullopt;
  }
}

void write(platform::ByteView bytes, const std::filesystem::path& file) {
  const std::filesystem::path folder = folderOf(file);
  std::optional<platform::fs::FileStatus> present;
  try {
    present = platform::fs::statNoFollow(folder);
  } catch (const platform::fs::FsError&) {
    // Unreadable attributes are no error: making the folder says what is wrong.
  }
  if (present && present->type != platform::fs::FileType::directory) {
    platform::fs::removeFile(folder);
  }
  platform::fs::settleFolder(folder, {.mode = kFolderMode, .owner = 0, .group = 0});
  platform::fs::writeFileAtomically(file, bytes, {.mode = kFileMode, .owner = 0, .group = 0});
}

}  // namespace MacIPC::RootOwnedFile
