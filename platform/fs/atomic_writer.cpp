#include "platform/fs/atomic_writer.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/owned_fd.hpp"

namespace platform::fs {

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";
// Long names are shortened in the temporary name so it stays within NAME_MAX.
constexpr std::size_t kMaxNameInTemporary = 200;
constexpr int kCreateAttempts = 16;

std::string randomHex() {
  std::array<std::uint8_t, 8> random{};
  if (getrandom(random.data(), random.size(), GRND_NONBLOCK) !=
      static_cast<ssize_t>(random.size())) {
    // Without entropy (very early boot) the name needs only be unlikely to
    // clash: O_EXCL refuses a clash and the next attempt takes another name.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto local = reinterpret_cast<std::uintptr_t>(&random);
    std::uint64_t mixed =
        static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(local) << 17);
    std::memcpy(random.data(), &mixed, random.size());
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : random) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

// The temporary names of a file's writes but for their random part.
std::string temporaryPrefix(const std::string& name) {
  return "." + name.substr(0, kMaxNameInTemporary) + std::string(kTemporaryMarker);
}

std::filesystem::path temporaryPath(const std::filesystem::path& folder, const std::string& name) {
  return folder / (temporaryPrefix(name) + randomHex());
}

// Closes a descriptor through the calls unless it was closed on purpose.
class TemporaryFile {
 public:
  TemporaryFile(FileSystemCalls& calls, std::filesystem::path path, int fd)
      : calls_(calls), path_(std::move(path)), fd_(fd) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) calls_.close(fd_);
    if (!renamed_) {
      const int saved = errno;
      calls_.unlink(path_.c_str());
      errno = saved;
    }
  }

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

  void close() {
    const int fd = fd_;
    fd_ = -1;
    // The contents are synced already, so an interrupted close lost nothing.
    if (calls_.close(fd) != 0 && errno != EINTR) fail("close temporary file");
  }
  void renamed() { renamed_ = true; }

  [[noreturn]] void fail(const char* operation) const {
    throw FsError::fromErrno(operation, path_, errno);
  }

 private:
  FileSystemCalls& calls_;
  std::filesystem::path path_;
  int fd_;
  bool renamed_ = false;
};

void writeAll(FileSystemCalls& calls, TemporaryFile& file, ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = calls.write(file.fd(), bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      file.fail("write temporary file");
    }
    if (written == 0) {
      errno = EIO;  // no progress: give up rather than loop for ever
      file.fail("write temporary file");
    }
    done += static_cast<std::size_t>(written);
  }
}

int createTemporary(FileSystemCalls& calls, const std::filesystem::path& folder,
                    const std::string& name, mode_t mode, std::filesystem::path& chosen) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    chosen = temporaryPath(folder, name);
    const int fd =
        calls.open(chosen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) {
      throw FsError::fromErrno("create temporary file", chosen, errno);
    }
  }
  throw FsError::fromErrno("create temporary file", chosen, EEXIST);
}

void syncFolder(FileSystemCalls& calls, const std::filesystem::path& folder) {
  const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) throw FsError::fromErrno("sync folder", folder, errno);
  const int result = calls.fsync(fd);
  const int error = errno;
  calls.close(fd);
  // Some file systems cannot sync a folder at all; that is no failure.
  if (result != 0 && error != EINVAL) throw FsError::fromErrno("sync folder", folder, error);
}

// Writes the bytes to a new temporary file in the target's folder, with the
// owner and mode of the options, synced and closed, held by `file` (which
// removes it at its end unless it was renamed). Returns the folder.
std::filesystem::path prepareTemporary(FileSystemCalls& calls, const std::filesystem::path& path,
                                       ByteView bytes, const WriteOptions& options,
                                       std::optional<TemporaryFile>& file) {
  const std::string name = path.filename().string();
  if (name.empty() || name == "." || name == "..") {
    throw FsError::fromErrno("write", path, EINVAL);
  }
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const mode_t mode = options.mode & 07777;

  std::filesystem::path chosen;
  const int fd = createTemporary(calls, folder, name, mode, chosen);
  file.emplace(calls, chosen, fd);
  writeAll(calls, *file, bytes);
  if (options.owner || options.group) {
    const uid_t owner = options.owner.value_or(static_cast<uid_t>(-1));
    const gid_t group = options.group.value_or(static_cast<gid_t>(-1));
    if (calls.fchown(fd, owner, group) != 0) file->fail("set owner of temporary file");
  }
  // After fchown, which may clear set-id bits, and regardless of the umask.
  if (calls.fchmod(fd, mode) != 0) file->fail("set mode of temporary file");
  // Synced last so that contents, owner and mode are all on disk before the
  // rename makes the file visible under its name.
  if (calls.fsync(fd) != 0) file->fail("sync temporary file");
  file->close();
  return folder;
}

}  // namespace

void AtomicFileWriter::write(const std::filesystem::path& path, ByteView bytes,
                             const WriteOptions& options) const {
  std::optional<TemporaryFile> file;
  const auto folder = prepareTemporary(calls_, path, bytes, options, file);
  if (calls_.rename(file->path().c_str(), path.c_str()) != 0) {
    throw FsError::fromErrno("rename temporary file over", path, errno);
  }
  file->renamed();
  syncFolder(calls_, folder);
}

bool AtomicFileWriter::create(const std::filesystem::path& path, ByteView bytes,
                              const WriteOptions& options) const {
  std::optional<TemporaryFile> file;
  const auto folder = prepareTemporary(calls_, path, bytes, options, file);
  // A link never replaces; the temporary name goes with the file.
  if (calls_.link(file->path().c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) return false;
    throw FsError::fromErrno("link new file", path, errno);
  }
  file.reset();
  syncFolder(calls_, folder);
  return true;
}

void writeFileAtomically(const std::filesystem::path& path, ByteView bytes,
                         const WriteOptions& options) {
  SystemFileSystemCalls calls;
  AtomicFileWriter(calls).write(path, bytes, options);
}

bool createFileExclusively(const std::filesystem::path& path, ByteView bytes,
                           const WriteOptions& options) {
  SystemFileSystemCalls calls;
  return AtomicFileWriter(calls).create(path, bytes, options);
}

bool isTemporaryFileName(std::string_view name) {
  if (name.size() < 2 || name.front() != '.') return false;
  const std::size_t marker = name.rfind(kTemporaryMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string_view suffix = name.substr(marker + kTemporaryMarker.size());
  if (suffix.size() != 16) return false;
  for (const char c : suffix) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

namespace {

// Removes the names of the folder that `chosen` accepts, as removeTemporaryFiles describes.
template <class Chosen>
std::size_t removeTemporaryFilesIn(const std::filesystem::path& folder, Chosen chosen) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw FsError::fromErrno("open folder", folder, errno);
  const OwnedFd descriptor(fd);
  auto names = listFolder(fd);
  if (!names) throw std::move(names).error();
  std::size_t removed = 0;
  for (const auto& name : *names) {
    // Without AT_REMOVEDIR a folder of that name is refused, never emptied.
    if (isTemporaryFileName(name) && chosen(name) && ::unlinkat(fd, name.c_str(), 0) == 0)
      ++removed;
  }
  return removed;
}

}  // namespace

std::size_t removeTemporaryFiles(const std::filesystem::path& folder) {
  return removeTemporaryFilesIn(folder, [](const std::string&) { return true; });
}

std::size_t removeTemporaryFilesOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::string prefix = temporaryPrefix(file.filename().string());
  return removeTemporaryFilesIn(folder,
                                [&](const std::string& name) { return name.starts_with(prefix); });
}

}  // namespace platform::fs
