/*
 * Judges whether a folder and those above it are one owner's alone, and takes back the ones above.
 * Both walks go from the top down over chainDown and judge each status, read without following
 * links, with folderFault. firstUntrustedFolder only reports, while takeBackFoldersAbove changes
 * the disk and may leave a gap in the path where it moved something aside.
 */
#include "netext/service/folder_trust.hpp"

#include <sys/stat.h>

#include <array>
#include <vector>

#include "platform/fs/fs_error.hpp"
#include "platform/fs/move_aside.hpp"

namespace netext::service {

namespace {

using platform::fs::FileStatus;
using platform::fs::FileType;

// A plain function pointer keeps the table constexpr, so a rule's lambda cannot capture anything.
struct FolderRule {
  FolderFault fault;
  bool (*breaks)(const FileStatus& status, uid_t owner);
};

// In order: what a path is before whose it is.
constexpr std::array<FolderRule, 4> kFolderRules{{
    {FolderFault::link, [](const FileStatus& s, uid_t) { return s.type == FileType::symlink; }},
    {FolderFault::notFolder,
     [](const FileStatus& s, uid_t) { return s.type != FileType::directory; }},
    {FolderFault::otherOwner, [](const FileStatus& s, uid_t owner) { return s.owner != owner; }},
    {FolderFault::writableByOthers,
     [](const FileStatus& s, uid_t) { return (s.mode & (S_IWGRP | S_IWOTH)) != 0; }},
}};

// The absolute form of a path, without "." or ".." and without a trailing separator.
std::filesystem::path plainPath(const std::filesystem::path& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  auto plain = (error ? path : absolute).lexically_normal();
  // "/a/b/" has an empty file name after normalizing and becomes "/a/b"; without this the
  // comparison with the end of the chain would miss. The root stays as it is.
  if (!plain.has_filename() && plain != plain.root_path()) plain = plain.parent_path();
  return plain;
}

// `folder` and the folders above it up to `top`, the topmost first.
std::vector<std::filesystem::path> chainDown(const std::filesystem::path& folder,
                                             const std::filesystem::path& top) {
  const auto end = plainPath(top);
  std::vector<std::filesystem::path> chain;
  for (auto path = plainPath(folder);; path = path.parent_path()) {
    chain.insert(chain.begin(), path);
    // The root is its own parent, so the walk also ends when `top` is not above the folder. For
    // /a/b/c and top /a the chain is /a, /a/b, /a/b/c.
    if (path == end || path == path.parent_path()) break;
  }
  return chain;
}

}  // namespace

std::optional<FolderFault> folderFault(const FileStatus& status, uid_t owner) {
  for (const auto& rule : kFolderRules) {
    // The first broken rule wins: a link owned by someone else is reported as a link.
    if (rule.breaks(status, owner)) return rule.fault;
  }
  return std::nullopt;
}

std::optional<UntrustedFolder> firstUntrustedFolder(const std::filesystem::path& folder,
                                                    const std::filesystem::path& top, uid_t owner) {
  for (const auto& path : chainDown(folder, top)) {
    const auto status = platform::fs::statNoFollow(path);
    if (!status) return UntrustedFolder{path, FolderFault::unreadable};
    // Nothing can exist below a missing folder, so the rest of the chain needs no look.
    if (!*status) return std::nullopt;
    if (const auto fault = folderFault(**status, owner)) return UntrustedFolder{path, *fault};
  }
  return std::nullopt;
}

void takeBackFoldersAbove(const std::filesystem::path& folder, const std::filesystem::path& top,
                          uid_t owner) {
  auto chain = chainDown(plainPath(folder).parent_path(), top);
  // The top itself is left unchanged; a folder directly under it leaves an empty chain and nothing
  // to do.
  if (chain.front() == plainPath(top)) chain.erase(chain.begin());
  // Top first, because whoever can write a folder can swap the ones inside it after they were
  // settled.
  for (const auto& path : chain) {
    auto found = platform::fs::statNoFollow(path);
    if (!found) throw std::move(found).error();
    const auto& status = *found;
    if (!status) return;
    const auto fault = folderFault(*status, owner);
    if (fault == FolderFault::link || fault == FolderFault::notFolder) {
      platform::fs::moveAside(path);
      // What lay below was reached through this path, so nothing is left there to settle.
      return;
    }
    if (fault) {
      // Only the write bits of group and others are cleared, so 0775 becomes 0755; the owner is
      // set in the same call.
      platform::fs::settleFolder(
          path, {.mode = static_cast<mode_t>(status->mode & ~(S_IWGRP | S_IWOTH)), .owner = owner});
    }
  }
}

}  // namespace netext::service
