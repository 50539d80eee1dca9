#pragma once

// Whether the extension folder is root's alone. The folder and every folder above it, up to the
// system root, must be a real folder (not a link), owned by the owner of the enforced files, and
// writable by nobody else: an account that owns or may write any of them can delete, swap or
// plant the policy files, and the next start would trust what it left.
//
//   if (const auto found = firstUntrustedFolder(folder, paths.root(), 0)) {
//     log(found->at, rawValue(found->fault));  // the topmost folder that breaks a rule
//   }

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/core/raw_values.hpp"
#include "platform/fs/folders.hpp"

namespace netext::service {

// The rule a folder breaks, in the order they are checked.
enum class FolderFault {
  link,              // a symbolic link, which may lead anywhere
  notFolder,         // a file or anything else that is not a folder
  otherOwner,        // owned by another account
  writableByOthers,  // its group or everyone may add, remove and rename its entries
  unreadable,        // its status could not be read
};

inline constexpr platform::RawValueTable<FolderFault, 5> kFolderFaultWords{{
    {FolderFault::link, "link"},
    {FolderFault::notFolder, "not_a_folder"},
    {FolderFault::otherOwner, "other_owner"},
    {FolderFault::writableByOthers, "writable_by_others"},
    {FolderFault::unreadable, "unreadable"},
}};
constexpr const auto& rawValueTable(FolderFault) { return kFolderFaultWords; }

// The first rule that a folder with this status breaks when it must be `owner`'s alone; nothing
// when it keeps them all.
std::optional<FolderFault> folderFault(const platform::fs::FileStatus& status, uid_t owner);

struct UntrustedFolder {
  std::filesystem::path at;
  FolderFault fault;

  bool operator==(const UntrustedFolder&) const = default;
};

// The topmost folder, from `top` down to `folder` (both included), that breaks a rule; nothing
// when every one keeps them. A missing folder ends the walk: the extension makes it and those
// below it. `top` is the system root; a `folder` outside it is walked up to "/".
std::optional<UntrustedFolder> firstUntrustedFolder(const std::filesystem::path& folder,
                                                    const std::filesystem::path& top, uid_t owner);

// Takes back the folders above `folder`, below `top`, top down: a link or anything else that is
// not a folder is moved aside (and a real folder made in its place later), a folder of another
// owner or writable by others is given to `owner` and closed to others' writes. Throws FsError
// when a step fails.
void takeBackFoldersAbove(const std::filesystem::path& folder, const std::filesystem::path& top,
                          uid_t owner);

}  // namespace netext::service
