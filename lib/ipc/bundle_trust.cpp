/*
 * Judges a bundle in two steps: read collects the attributes of the bundle and of the items below
 * it into a flat list, then judge works on that list without touching the disk. The order of
 * collecting therefore decides which offender a verdict names. enclosingApp stands apart and works
 * out the bundle's path from that of an executable inside it.
 */
#include "lib/ipc/bundle_trust.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/core/raw_values.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/owned_fd.hpp"

namespace MacIPC::BundleTrust {
namespace {

using platform::fs::FileType;

constexpr platform::RawValueTable<Reason, 2> kReasonWords{{
    {Reason::notRootOwned, "not_root_owned"},
    {Reason::writableByOthers, "writable_by_others"},
}};

Attributes attributesOf(const struct stat& status) {
  FileType type = FileType::other;
  if (S_ISREG(status.st_mode)) type = FileType::regular;
  if (S_ISDIR(status.st_mode)) type = FileType::directory;
  if (S_ISLNK(status.st_mode)) type = FileType::symlink;
  // The mask drops the file type bits and keeps the rest: a mode of 0100755 becomes 0755.
  return Attributes{static_cast<std::int64_t>(status.st_uid), type,
                    static_cast<std::int64_t>(status.st_mode & 07777)};
}

// The names in an open folder, sorted; empty when it cannot be listed.
std::vector<std::string> namesIn(int folderFd) {
  return platform::fs::listFolder(folderFd).valueOr({});
}

// Depth-first walk below an open folder. Every folder's names are read
// whole before its items are looked at; an explicit stack keeps a deep tree
// from exhausting the call stack.
void walk(platform::fs::OwnedFd root, std::vector<Item>& items) {
  // One folder on the way down: its descriptor, the path prefix of its items (empty at the top,
  // otherwise ending in a slash), its names and the next one to look at. The descriptor has to
  // stay open while items are looked up relative to it.
  struct Level {
    platform::fs::OwnedFd folder;
    std::string prefix;
    std::vector<std::string> names;
    std::size_t next = 0;
  };
  std::vector<Level> stack;
  auto names = namesIn(root.get());
  stack.push_back(Level{std::move(root), "", std::move(names)});
  while (!stack.empty()) {
    // level and name refer into the stack, and the push at the end of the loop may move its
    // elements, so neither may be used after that push.
    Level& level = stack.back();
    if (level.next == level.names.size()) {
      stack.pop_back();
      continue;
    }
    const std::string& name = level.names[level.next++];
    struct stat status {};
    // Looking the name up relative to the open folder keeps the walk in that folder even if a
    // parent is renamed meanwhile.
    if (::fstatat(level.folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::string path = level.prefix + name;
    // Added before going down, so a folder precedes its contents and is judged even when it cannot
    // be opened.
    items.push_back(Item{path, attributesOf(status)});
    if (!S_ISDIR(status.st_mode)) continue;
    // The entry may have changed since fstatat; with these flags the open fails if it is now a
    // link or no longer a folder.
    const int child =
        ::openat(level.folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (child < 0) continue;
    platform::fs::OwnedFd folder(child);
    auto childNames = namesIn(folder.get());
    stack.push_back(Level{std::move(folder), path + "/", std::move(childNames)});
  }
}

}  // namespace

std::string_view rawValue(Reason reason) { return platform::rawValueIn(kReasonWords, reason); }

std::optional<Reason> reasonFromRawValue(std::string_view word) {
  return platform::fromRawValueIn(kReasonWords, word);
}

Verdict read(const std::filesystem::path& bundle) {
  struct stat own {};
  if (::lstat(bundle.c_str(), &own) != 0) return Verdict::unreadable();
  std::vector<Item> items{Item{".", attributesOf(own)}};
  if (S_ISLNK(own.st_mode)) {
    struct stat target {};
    if (::stat(bundle.c_str(), &target) == 0) items.push_back(Item{".", attributesOf(target)});
  }
  // O_NOFOLLOW is left out on purpose: a bundle given as a link is walked
  // through the folder it leads to, which was judged just above.
  const int fd = ::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) walk(platform::fs::OwnedFd(fd), items);
  return judge(items);
}

Verdict judge(const std::vector<Item>& items) {
  if (items.empty()) return Verdict::unreadable();
  // Keeps the earliest offender while count goes on over all of them. The 0 stored with it is not
  // used, as the final verdict takes count.
  std::optional<Verdict::Untrusted> first;
  std::int64_t count = 0;
  for (const Item& item : items) {
    const Attributes& a = item.attributes;
    std::optional<Reason> reason;
    if (!a.owner || *a.owner != 0) {
      reason = Reason::notRootOwned;
    } else if (a.type == FileType::symlink) {
      continue;
    } else if (!a.permissions || (*a.permissions & 022) != 0) {
      // 022 joins the two write bits: 0775 & 022 is 020 and offends, 0755 & 022 is 0 and does not.
      reason = Reason::writableByOthers;
    }
    if (!reason) continue;
    ++count;
    if (!first) first = Verdict::Untrusted{item.path, *reason, 0};
  }
  if (!first) return Verdict::trusted();
  return Verdict::untrusted(first->path, first->reason, count);
}

std::optional<std::filesystem::path> enclosingApp(const std::filesystem::path& executable) {
  std::error_code error;
  // Does not need the whole path to exist. On an error the path is tidied as text alone, with its
  // links left unresolved.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(executable, error);
  if (error) resolved = executable.lexically_normal();
  const auto macOS = resolved.parent_path();
  const auto contents = macOS.parent_path();
  const auto candidate = contents.parent_path();
  // For /Applications/X.app/Contents/MacOS/tool the three parents end in MacOS, Contents and
  // X.app. A folder named just ".app" is refused, since such a name has no extension.
  if (!resolved.has_filename() || macOS.filename() != "MacOS" ||
      contents.filename() != "Contents" || candidate.extension() != ".app") {
    return std::nullopt;
  }
  return candidate;
}

}  // namespace MacIPC::BundleTrust
