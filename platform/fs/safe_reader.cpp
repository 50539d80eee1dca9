#include "platform/fs/safe_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/fs/owned_fd.hpp"

namespace platform::fs {

namespace {

std::optional<FsError> refusal(const struct stat& status, const std::filesystem::path& path,
                               const ReadRequirements& requirements) {
  if (!S_ISREG(status.st_mode)) return FsError(FsErrorKind::notRegular, "read", path);
  if (requirements.owner && status.st_uid != *requirements.owner) {
    return FsError(FsErrorKind::wrongOwner, "read", path);
  }
  if ((status.st_mode & requirements.forbiddenModeBits & 07777) != 0) {
    return FsError(FsErrorKind::wrongMode, "read", path);
  }
  if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > requirements.maxSize) {
    return FsError(FsErrorKind::tooLarge, "read", path);
  }
  return std::nullopt;
}

// Reads to the end, but never more than the cap plus one byte: a file that
// grew past the cap after the check is refused as well.
Outcome<Bytes, FsError> readAll(int fd, std::size_t expected, const std::filesystem::path& path,
                                std::size_t cap) {
  Bytes bytes;
  bytes.reserve(expected);
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const std::size_t room = cap - std::min(cap, bytes.size()) + 1;
    const ssize_t count = ::read(fd, chunk, std::min(sizeof chunk, room));
    if (count < 0) {
      if (errno == EINTR) continue;
      return FsError::fromErrno("read", path, errno);
    }
    if (count == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + count);
    if (bytes.size() > cap) return FsError(FsErrorKind::tooLarge, "read", path);
  }
}

}  // namespace

Outcome<Bytes, FsError> readFile(const std::filesystem::path& path,
                                 const ReadRequirements& requirements) {
  // O_NONBLOCK so that opening a named pipe does not wait for a writer; it
  // does nothing for the regular files we accept.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return FsError::fromErrno("open", path, errno);
  const OwnedFd descriptor(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return FsError::fromErrno("stat", path, errno);
  if (auto refused = refusal(status, path, requirements)) return std::move(*refused);
  return readAll(fd, static_cast<std::size_t>(status.st_size), path, requirements.maxSize);
}

Outcome<std::optional<Bytes>, FsError> readFileIfPresent(const std::filesystem::path& path,
                                                         const ReadRequirements& requirements) {
  auto bytes = readFile(path, requirements);
  if (bytes) return std::optional<Bytes>(std::move(bytes).value());
  if (bytes.error().kind() == FsErrorKind::missing) return std::optional<Bytes>();
  return std::move(bytes).error();
}

}  // namespace platform::fs
