#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/core/outcome.hpp"
#include "platform/fs/fs_error.hpp"

namespace platform::fs {

enum class FileType { regular, directory, symlink, other };

// What the file system says about a path: the link itself, never what it
// points to.
struct FileStatus {
  FileType type = FileType::other;
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;  // permission bits only (07777)
  std::uint64_t size = 0;
  Date modified;
  // When the item was made; absent where the file system keeps no such date.
  std::optional<Date> created = std::nullopt;
  dev_t device = 0;
  ino_t inode = 0;
};

// The status of a path without following a final symbolic link; nullopt
// when it does not exist, an error for any other failure. (The readers of
// this layer return outcomes, as platform/fs/safe_reader.hpp says why; the
// calls that change the file system throw FsError.)
Outcome<std::optional<FileStatus>, FsError> statNoFollow(const std::filesystem::path& path);

struct FolderOptions {
  mode_t mode = 0755;  // set exactly, whatever the umask
  std::optional<uid_t> owner = std::nullopt;
  std::optional<gid_t> group = std::nullopt;
};

// Creates a folder and any missing parents. The folder itself gets the mode
// and owner of the options; missing parents get mode 0755 and the caller's
// owner. An existing folder is accepted as it is when it is a real folder,
// and refused when it is a symbolic link (isLink) or something else
// (notDirectory). Parents may be links to folders. Throws FsError.
void createFolder(const std::filesystem::path& path, const FolderOptions& options = {});

// Makes the path a real folder with exactly the owner, group and mode of the
// options (bits above 0777, the sticky bit among them, are kept). A missing
// folder is created as createFolder does; an existing one gets its owner,
// group and mode set again through a descriptor opened without following a
// link, so a folder whose ownership or mode was changed is repaired. A
// symbolic link at the path is refused (isLink) and anything else that is
// not a folder too (notDirectory): this never follows a link nor removes
// anything. Throws FsError.
void settleFolder(const std::filesystem::path& path, const FolderOptions& options);

// Removes a file or symbolic link. Returns false when there was nothing to
// remove; throws FsError for other failures (a folder gives notRegular).
bool removeFile(const std::filesystem::path& path);

// The names in a folder, without "." and "..", in ascending byte order, or
// the error (missing, notDirectory, io).
Outcome<std::vector<std::string>, FsError> listFolder(const std::filesystem::path& path);

// The same for a folder open as `folder`, which stays open; the listing
// reads a duplicate of it from the start. Errors: notDirectory, io.
Outcome<std::vector<std::string>, FsError> listFolder(int folder);

}  // namespace platform::fs
