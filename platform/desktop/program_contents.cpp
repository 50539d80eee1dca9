#include "platform/desktop/program_contents.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/fs/owned_fd.hpp"

namespace platform::desktop {
namespace {

bool readable(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size > 0 &&
         status.st_size <= ProgramContents::maxSize;
}

}  // namespace

ProgramContents::Key ProgramContents::keyOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_ctim.tv_sec),
          static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

std::optional<crypto::Sha256Digest> ProgramContents::digestOf(int fd, const struct stat& status) {
  const auto key = keyOf(status);
  if (const auto found = digests_.find(key); found != digests_.end()) return found->second;
  crypto::Sha256 hasher;
  std::array<std::uint8_t, 64 * 1024> block{};
  std::int64_t total = 0;
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, block.data(), block.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    total += got;
    // A file that grows while it is read is not the file that was measured.
    if (total > status.st_size) return std::nullopt;
    hasher.update(ByteView(block.data(), static_cast<std::size_t>(got)));
    at += got;
  }
  if (total != status.st_size) return std::nullopt;
  if (digests_.size() >= keptDigests) digests_.clear();
  return digests_.emplace(key, hasher.finish()).first->second;
}

const DesktopEntry* ProgramContents::copyOf(int fd,
                                            const std::shared_ptr<const DesktopEntryList>& list) {
  struct stat status {};
  if (!list || ::fstat(fd, &status) != 0 || !readable(status)) return nullptr;
  const DesktopEntryList& entries = *list;
  std::lock_guard lock(mutex_);
  // The catalogue asked last is held, so a new one cannot take its place unseen.
  if (asked_ != list || answers_.size() >= keptDigests) {
    asked_ = list;
    answers_.clear();
  }
  const auto key = keyOf(status);
  if (const auto found = answers_.find(key); found != answers_.end())
    return found->second && *found->second < entries.size() ? &entries[*found->second] : nullptr;
  const DesktopEntry* entry = search(fd, status, entries);
  answers_.emplace(
      key, entry ? std::optional<std::size_t>(static_cast<std::size_t>(entry - entries.data()))
                 : std::nullopt);
  return entry;
}

const DesktopEntry* ProgramContents::search(int fd, const struct stat& status,
                                            const DesktopEntryList& entries) {
  std::optional<crypto::Sha256Digest> digest;
  for (const DesktopEntry& entry : entries) {
    if (entry.program.empty()) continue;
    struct stat program {};
    if (::stat(entry.program.c_str(), &program) != 0 || !readable(program) ||
        program.st_size != status.st_size)
      continue;
    // The very file is no copy: its entry was chosen already, or passed over on purpose.
    if (program.st_dev == status.st_dev && program.st_ino == status.st_ino) continue;
    if (!digest) digest = digestOf(fd, status);
    if (!digest) return nullptr;
    const fs::OwnedFd file(
        ::open(entry.program.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat opened {};
    if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !readable(opened)) continue;
    if (digestOf(file.get(), opened) == digest) return &entry;
  }
  return nullptr;
}

bool runsProgramOf(pid_t pid, std::string_view identifier, DesktopEntries& entries,
                   ProgramContents& contents, const settings::AppIdSettings& settings) {
  const auto catalogue = entries.entries();
  if (!catalogue) return false;
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const fs::OwnedFd executable(::open(link.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat running {};
  if (!executable.valid() || ::fstat(executable.get(), &running) != 0) return false;
  auto named = std::make_shared<DesktopEntryList>();
  for (const DesktopEntry& entry : *catalogue) {
    if (identifierOf(entry, settings) != identifier || entry.program.empty()) continue;
    struct stat program {};
    if (::stat(entry.program.c_str(), &program) == 0 && program.st_dev == running.st_dev &&
        program.st_ino == running.st_ino)
      return true;
    named->push_back(entry);
  }
  return !named->empty() && contents.copyOf(executable.get(), named) != nullptr;
}

}  // namespace platform::desktop
