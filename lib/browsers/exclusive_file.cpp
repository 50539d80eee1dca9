#include "lib/browsers/exclusive_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/random.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacBrowsers {

namespace {

// As the atomic writer keeps its temporary names within NAME_MAX.
constexpr std::size_t kMaxNameInTemporary = 200;
constexpr std::size_t kRandomBytes = 8;

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  const std::string name = path.filename().string().substr(0, kMaxNameInTemporary);
  const auto random = platform::crypto::toHex(platform::crypto::randomBytes(kRandomBytes));
  return path.parent_path() / ("." + name + ".tmp-" + random);
}

// Removes the temporary file on every way out.
class RemovedAtEnd {
 public:
  explicit RemovedAtEnd(std::filesystem::path path) : path_(std::move(path)) {}
  RemovedAtEnd(const RemovedAtEnd&) = delete;
  RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;
  ~RemovedAtEnd() {
    const int saved = errno;
    ::unlink(path_.c_str());
    errno = saved;
  }

 private:
  std::filesystem::path path_;
};

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw platform::fs::FsError::fromErrno("sync folder", folder, errno);
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  // Some file systems cannot sync a folder at all; that is no failure.
  if (result != 0 && error != EINVAL) {
    throw platform::fs::FsError::fromErrno("sync folder", folder, error);
  }
}

}  // namespace

bool createFileExclusively(const std::filesystem::path& path, platform::ByteView bytes,
                           const platform::fs::WriteOptions& options) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::filesystem::path temporary = temporaryBeside(folder / path.filename());
  platform::fs::writeFileAtomically(temporary, bytes, options);
  const RemovedAtEnd removal(temporary);
  if (::link(temporary.c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) return false;
    throw platform::fs::FsError::fromErrno("link new file", path, errno);
  }
  syncFolder(folder);
  return true;
}

}  // namespace MacBrowsers
