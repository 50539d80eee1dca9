/*
 * Reads and writes files under the rule that root alone may change them. The reading side judges
 * the folder, then the file, and repeats the owner and mode check when it opens the file; the
 * writing side leaves folder and file in the state the reading side accepts. Both work out the
 * folder from the file's path.
 */
#include "lib/ipc/root_owned_file.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacIPC::RootOwnedFile {
namespace {

constexpr std::int64_t kRoot = 0;
// Group write (0020) and other write (0002). 0644 has neither bit and passes; 0664 keeps 0020
// under this mask and is refused.
constexpr mode_t kForbiddenBits = 0022;
constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

// Normalizing works on the text alone and resolves no links: "/a/b/../policy.json" gives "/a".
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
  // There are two layers to unwrap: a lookup that failed and a lookup that found no item both end
  // as nullopt.
  const auto found = platform::fs::statNoFollow(path);
  if (!found || !*found) return std::nullopt;
  const platform::fs::FileStatus& status = **found;
  return FileAttributes{static_cast<std::int64_t>(status.owner),
                        static_cast<std::int64_t>(status.mode), status.type};
}

bool trusted(const FileAttributes& attributes, bool directory) {
  // An absent field is refused like a wrong one. An empty optional equals no value, which covers
  // owner and type; the permissions need their own test before the mask can be applied.
  if (attributes.owner != kRoot) return false;
  if (!attributes.permissions || (*attributes.permissions & kForbiddenBits) != 0) return false;
  const auto expected =
      directory ? platform::fs::FileType::directory : platform::fs::FileType::regular;
  return attributes.type == expected;
}

std::optional<platform::Bytes> read(const std::filesystem::path& file,
                                    const AttributeReader& attributes) {
  if (!attributes) return std::nullopt;
  // The folder comes first because whoever can write to it can replace the file, whatever the
  // file's own attributes say.
  const auto folder = attributes(folderOf(file));
  if (!folder || !trusted(*folder, true)) return std::nullopt;
  const auto own = attributes(file);
  if (!own || !trusted(*own, false)) return std::nullopt;
  // A missing file and one that is refused alike give nothing.
  return platform::fs::readFileIfPresent(
             file, {.owner = static_cast<uid_t>(kRoot), .forbiddenModeBits = kForbiddenBits})
      .valueOr(std::nullopt);
}

void write(platform::ByteView bytes, const std::filesystem::path& file) {
  const std::filesystem::path folder = folderOf(file);
  // Unreadable attributes are no error: making the folder says what is wrong.
  const auto present = platform::fs::statNoFollow(folder).valueOr(std::nullopt);
  // This has to happen before the folder is settled. The lookup does not follow a final link, so
  // even a link that leads to a real folder counts as no folder and is removed.
  if (present && present->type != platform::fs::FileType::directory) {
    platform::fs::removeFile(folder);
  }
  platform::fs::settleFolder(folder, {.mode = kFolderMode, .owner = 0, .group = 0});
  platform::fs::writeFileAtomically(file, bytes, {.mode = kFileMode, .owner = 0, .group = 0});
}

}  // namespace MacIPC::RootOwnedFile
