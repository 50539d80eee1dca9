/*
 * Creates, repairs, inspects, lists and removes file system entries. Creating a folder walks its
 * path from the top: makeParent() makes or accepts each parent, links to folders included, and
 * makeFinal() refuses a link at the last name. A folder made here goes through settle(), which
 * sets owner and mode on a descriptor. Calls that change something throw FsError, while
 * statNoFollow() and listFolder() return it as an outcome.
 */
#include "platform/fs/folders.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/fs/fs_error.hpp"
#include "platform/fs/owned_fd.hpp"

namespace platform::fs {

namespace {

FileType typeOf(mode_t mode) {
  if (S_ISREG(mode)) return FileType::regular;
  if (S_ISDIR(mode)) return FileType::directory;
  if (S_ISLNK(mode)) return FileType::symlink;
  return FileType::other;
}

// Seconds with a fraction: tv_sec 10 and tv_nsec 500000000 give 10.5.
Date dateOf(const struct statx_timestamp& stamp) {
  return Date(static_cast<double>(stamp.tv_sec) + static_cast<double>(stamp.tv_nsec) / 1e9);
}

// A descriptor of the folder at the path, never of a link's target.
int openFolderNoFollow(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) return fd;
  const int error = errno;
  struct stat status {};
  // O_NOFOLLOW with O_DIRECTORY reports a link as ENOTDIR; say what it is.
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    throw FsError(FsErrorKind::isLink, "open folder", path, error);
  }
  throw FsError::fromErrno("open folder", path, error);
}

// Sets owner and mode through a descriptor of the folder, so a link swapped
// in under its name is never followed.
void settle(const std::filesystem::path& path, mode_t mode, std::optional<uid_t> owner,
            std::optional<gid_t> group) {
  const int fd = openFolderNoFollow(path);
  int result = 0;
  const char* operation = "";
  // An id of -1 tells fchown to leave that one as it is, so owner or group can be set alone.
  if (owner || group) {
    operation = "set owner of folder";
    result = ::fchown(fd, owner.value_or(static_cast<uid_t>(-1)),
                      group.value_or(static_cast<gid_t>(-1)));
  }
  // Skipped when the owner could not be set, so `operation` still names the step that failed.
  if (result == 0) {
    operation = "set mode of folder";
    result = ::fchmod(fd, mode & 07777);
  }
  const int error = errno;
  ::close(fd);
  if (result != 0) throw FsError::fromErrno(operation, path, error);
}

void makeParent(const std::filesystem::path& path) {
  // The umask narrows mkdir's mode: 077 would turn 0755 into 0700, so settle() sets it again.
  if (::mkdir(path.c_str(), 0755) == 0) {
    settle(path, 0755, std::nullopt, std::nullopt);
    return;
  }
  // Trying mkdir first and accepting EEXIST also covers a folder that another process makes at the
  // same moment.
  if (errno != EEXIST) throw FsError::fromErrno("create folder", path, errno);
  struct stat status {};
  // stat follows links, so a parent that links to a folder passes; makeFinal() uses lstat to
  // refuse one.
  if (::stat(path.c_str(), &status) != 0) throw FsError::fromErrno("stat", path, errno);
  if (!S_ISDIR(status.st_mode)) throw FsError(FsErrorKind::notDirectory, "create folder", path);
}

void makeFinal(const std::filesystem::path& path, const FolderOptions& options) {
  if (::mkdir(path.c_str(), options.mode & 07777) == 0) {
    settle(path, options.mode, options.owner, options.group);
    return;
  }
  if (errno != EEXIST) throw FsError::fromErrno("create folder", path, errno);
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) throw FsError::fromErrno("stat", path, errno);
  if (S_ISLNK(status.st_mode)) throw FsError(FsErrorKind::isLink, "create folder", path);
  if (!S_ISDIR(status.st_mode)) throw FsError(FsErrorKind::notDirectory, "create folder", path);
}

}  // namespace

Outcome<std::optional<FileStatus>, FsError> statNoFollow(const std::filesystem::path& path) {
  struct statx status {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
              &status) != 0) {
    // Only ENOENT means absent; a path that runs through a regular file fails with ENOTDIR and
    // returns an error.
    if (errno == ENOENT) return std::optional<FileStatus>();
    return FsError::fromErrno("stat", path, errno);
  }
  FileStatus result;
  result.type = typeOf(status.stx_mode);
  result.owner = status.stx_uid;
  result.group = status.stx_gid;
  result.mode = status.stx_mode & 07777;
  result.size = status.stx_size;
  result.modified = dateOf(status.stx_mtime);
  // The returned mask says whether the file system supplied a creation time.
  if ((status.stx_mask & STATX_BTIME) != 0) result.created = dateOf(status.stx_btime);
  result.device = makedev(status.stx_dev_major, status.stx_dev_minor);
  result.inode = status.stx_ino;
  return std::optional<FileStatus>(result);
}

void createFolder(const std::filesystem::path& path, const FolderOptions& options) {
  // Works on the text alone: "a/link/../b" becomes "a/b", wherever the link leads.
  std::filesystem::path target = path.lexically_normal();
  if (!target.has_filename() && target.has_parent_path() && target != target.root_path()) {
    target = target.parent_path();  // "a/b/" names the folder "a/b"
  }
  if (target.empty()) throw FsError::fromErrno("create folder", path, EINVAL);
  std::filesystem::path prefix;
  const std::filesystem::path parent = target.parent_path();
  // For "/srv/app/data" the prefixes are "/", which is skipped, then "/srv" and "/srv/app".
  for (const std::filesystem::path& part : parent) {
    prefix /= part;
    if (prefix == prefix.root_path()) continue;
    makeParent(prefix);
  }
  makeFinal(target, options);
}

// createFolder() refuses a link or a file first. A new folder is settled twice, with the same
// values.
void settleFolder(const std::filesystem::path& path, const FolderOptions& options) {
  createFolder(path, options);
  // A folder that was there keeps what it had until set again here.
  settle(path, options.mode, options.owner, options.group);
}

bool removeFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0) return true;
  const int error = errno;
  if (error == ENOENT) return false;
  // Linux reports a folder as EISDIR, which gives notRegular; POSIX allows EPERM.
  struct stat status {};
  if (error == EPERM && ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw FsError(FsErrorKind::notRegular, "remove", path, error);
  }
  throw FsError::fromErrno("remove", path, error);
}

// Follows a link to a folder, unlike statNoFollow().
Outcome<std::vector<std::string>, FsError> listFolder(const std::filesystem::path& path) {
  const OwnedFd folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return FsError::fromErrno("list folder", path, errno);
  auto names = listFolder(folder.get());
  if (names) return names;
  // The listing of a descriptor knows no path; the error names this one.
  return FsError(names.error().kind(), "list folder", path, names.error().errorNumber());
}

// The duplicate shares its read position with `folder`, hence the rewind; listing moves the
// caller's position too.
Outcome<std::vector<std::string>, FsError> listFolder(int folder) {
  // A duplicate, so the caller's descriptor stays open once the stream is
  // closed.
  OwnedFd copy(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!copy.valid()) return FsError::fromErrno("list folder", {}, errno);
  // On failure `copy` still owns the descriptor and closes it.
  DIR* stream = ::fdopendir(copy.get());
  if (stream == nullptr) return FsError::fromErrno("list folder", {}, errno);
  copy.release();  // the stream owns it now
  ::rewinddir(stream);
  std::vector<std::string> names;
  for (;;) {
    // readdir returns null both at the end and on an error; only errno, cleared before each call,
    // tells them apart.
    errno = 0;
    const dirent* entry = ::readdir(stream);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  // Read before closedir() can change it. On an error the names gathered so far are dropped, so a
  // partial listing is never returned.
  const int error = errno;
  ::closedir(stream);
  if (error != 0) return FsError::fromErrno("list folder", {}, error);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform::fs
