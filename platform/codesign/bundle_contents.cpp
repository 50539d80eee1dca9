#include "platform/codesign/bundle_contents.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codesign/seal.hpp"
#include "platform/codesign/seal_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/owned_fd.hpp"

namespace platform::codesign {
namespace {

[[noreturn]] void fail(SealError::Kind kind, const std::string& what, const std::string& path,
                       int error = 0) {
  std::string message = what + ": " + (path.empty() ? std::string(".") : path);
  if (error != 0) message += ": " + std::string(std::strerror(error));
  throw SealError(kind, message);
}

std::string join(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

// The names in an open folder, sorted, without "." and "..".
std::vector<std::string> namesIn(int folderFd, const std::string& path) {
  auto names = fs::listFolder(folderFd);
  if (!names) fail(SealError::Kind::unreadable, "cannot list", path, names.error().errorNumber());
  return std::move(names).value();
}

std::string digestOf(int folderFd, const std::string& name, const std::string& path) {
  const fs::OwnedFd fd(
      ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) fail(SealError::Kind::unreadable, "cannot open", path, errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0)
    fail(SealError::Kind::unreadable, "cannot stat", path, errno);
  // The item may have been swapped since it was listed; what is hashed is
  // what was opened, and it must still be a regular file.
  if (!S_ISREG(status.st_mode)) fail(SealError::Kind::unexpectedItem, "not a regular file", path);
  crypto::Sha256 hasher;
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      fail(SealError::Kind::unreadable, "cannot read", path, errno);
    }
    if (count == 0) break;
    hasher.update(ByteView(chunk, static_cast<std::size_t>(count)));
  }
  return crypto::toHex(hasher.finish());
}

std::string linkTarget(int folderFd, const std::string& name, const std::string& path) {
  char buffer[PATH_MAX];
  const ssize_t size = ::readlinkat(folderFd, name.c_str(), buffer, sizeof buffer);
  if (size < 0) fail(SealError::Kind::unreadable, "cannot read link", path, errno);
  if (static_cast<std::size_t>(size) >= sizeof buffer) {
    fail(SealError::Kind::unreadable, "link target too long", path);
  }
  return std::string(buffer, static_cast<std::size_t>(size));
}

class Walk {
 public:
  BundleContents contents;

  void folder(int folderFd, const std::string& path, std::size_t depth) {
    if (depth > kMaxBundleDepth) fail(SealError::Kind::tooLarge, "folders too deep", path);
    for (const std::string& name : namesIn(folderFd, path)) {
      if (++items_ > kMaxBundleItems) fail(SealError::Kind::tooLarge, "too many items", path);
      item(folderFd, name, join(path, name), depth);
    }
  }

 private:
  void item(int folderFd, const std::string& name, const std::string& path, std::size_t depth) {
    struct stat status {};
    if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      fail(SealError::Kind::unreadable, "cannot stat", path, errno);
    }
    if (S_ISLNK(status.st_mode)) {
      contents.links.emplace(path, linkTarget(folderFd, name, path));
    } else if (S_ISREG(status.st_mode)) {
      if (path != kSealPath) contents.files.emplace(path, digestOf(folderFd, name, path));
    } else if (S_ISDIR(status.st_mode)) {
      const fs::OwnedFd child(
          ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!child.valid()) fail(SealError::Kind::unreadable, "cannot open folder", path, errno);
      folder(child.get(), path, depth + 1);
    } else {
      fail(SealError::Kind::unexpectedItem, "neither file, folder nor link", path);
    }
  }

  std::size_t items_ = 0;
};

}  // namespace

BundleContents readBundleContents(const std::filesystem::path& bundle) {
  const fs::OwnedFd root(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!root.valid())
    fail(SealError::Kind::unreadable, "cannot open bundle", bundle.string(), errno);
  Walk walk;
  walk.folder(root.get(), "", 0);
  return std::move(walk.contents);
}

}  // namespace platform::codesign
