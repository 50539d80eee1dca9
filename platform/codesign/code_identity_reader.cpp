#include "platform/codesign/code_identity_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/codesign/seal.hpp"
#include "platform/codesign/seal_verifier.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/owned_fd.hpp"

namespace platform::codesign {
namespace {

IdentityRefusal refusal(std::string_view reason) { return IdentityRefusal{std::string(reason)}; }

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The SHA-256 of everything in an open file, read from its start whatever
// its current offset.
std::optional<std::string> digestOf(int fd) {
  crypto::Sha256 hasher;
  std::uint8_t chunk[64 * 1024];
  off_t offset = 0;
  for (;;) {
    const ssize_t count = ::pread(fd, chunk, sizeof chunk, offset);
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (count == 0) break;
    hasher.update(ByteView(chunk, static_cast<std::size_t>(count)));
    offset += count;
  }
  return crypto::toHex(hasher.finish());
}

}  // namespace

std::optional<std::filesystem::path> enclosingBundle(const std::filesystem::path& executable) {
  if (!executable.is_absolute() || !executable.has_filename()) return std::nullopt;
  const auto macOS = executable.parent_path();
  const auto contents = macOS.parent_path();
  if (macOS.filename() != "MacOS" || contents.filename() != "Contents") return std::nullopt;
  auto bundle = contents.parent_path();
  if (!bundle.has_filename() || bundle.filename() == "." || bundle.filename() == "..") {
    return std::nullopt;
  }
  return bundle;
}

CodeIdentityReader::CodeIdentityReader(TeamKeys keys, std::size_t cacheLimit)
    : keys_(std::move(keys)), cacheLimit_(std::max<std::size_t>(cacheLimit, 1)) {}

std::optional<CodeIdentityReader::Fingerprint> CodeIdentityReader::fingerprintOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return Fingerprint{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

std::optional<CodeIdentityReader::Fingerprint> CodeIdentityReader::fingerprintAt(
    const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return Fingerprint{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

namespace {

// How the kernel names the file of a program whose file was deleted since it started.
constexpr std::string_view kDeletedSuffix = " (deleted)";

// The path a deleted open file had, when `fd` is such a file and `path` the kernel's name for
// it; nothing otherwise.
std::optional<std::filesystem::path> deletedFilePath(int fd, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || status.st_nlink != 0) return std::nullopt;
  const std::string text = path.string();
  if (!text.ends_with(kDeletedSuffix)) return std::nullopt;
  return std::filesystem::path(text.substr(0, text.size() - kDeletedSuffix.size()));
}

}  // namespace

IdentityCheck CodeIdentityReader::identify(int executable, const std::filesystem::path& given) {
  // A program whose file was deleted since it started (its application deleted, then put back
  // from a kept copy) still runs the bytes it started with. It is judged by the bundle now at
  // its old path, by those bytes alone: they must be what that bundle's seal holds for its
  // executable, as for any program.
  const auto deleted = deletedFilePath(executable, given);
  const std::filesystem::path& path = deleted ? *deleted : given;
  const auto bundle = enclosingBundle(path);
  if (!bundle) return refusal("no_bundle");
  const auto running = fingerprintOf(executable);
  if (!running) return refusal("executable_unreadable");
  // Otherwise the path must lead to the very file that is open: a process whose file was
  // replaced or moved away since it started, while the file still exists elsewhere, is not
  // what the bundle holds.
  const auto atPath = fingerprintAt(path);
  if (!deleted &&
      (!atPath || atPath->device != running->device || atPath->inode != running->inode)) {
    return refusal("executable_replaced");
  }

  Key key{bundle->string(), *running, fingerprintAt(*bundle / kSealPath)};
  {
    std::lock_guard lock(mutex_);
    if (const auto it = cache_.find(key); it != cache_.end()) return it->second.answer;
  }
  IdentityCheck answer = check(executable, path, *bundle);
  // What was checked must still be what the key describes; a file that
  // changed meanwhile gives no answer that could be kept.
  if (fingerprintOf(executable) != key.executable ||
      fingerprintAt(*bundle / kSealPath) != key.seal) {
    return refusal("changed_during_check");
  }
  // Only identities are kept: a refusal may be a bundle caught half
  // installed, and the next question should look again.
  if (std::holds_alternative<CodeIdentity>(answer)) remember(std::move(key), answer);
  return answer;
}

IdentityCheck CodeIdentityReader::identifyFile(const std::filesystem::path& path) {
  const fs::OwnedFd fd(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return refusal("executable_unreadable");
  return identify(fd.get(), path);
}

IdentityCheck CodeIdentityReader::check(int executable, const std::filesystem::path& path,
                                        const std::filesystem::path& bundle) {
  ++fullChecks_;
  auto sealCheck = verifyBundleSeal(bundle, keys_);
  if (const auto* problem = std::get_if<SealRefusal>(&sealCheck)) {
    return refusal(sealProblemWord(problem->problem));
  }
  const Seal& seal = std::get<Seal>(sealCheck);
  const std::string relative = "Contents/MacOS/" + path.filename().string();
  const auto named = seal.executables.find(relative);
  if (named == seal.executables.end()) return refusal("not_sealed_executable");
  // The bundle's file was hashed by path; the bytes that count are those of
  // the open file, which is the one that runs.
  const auto digest = digestOf(executable);
  if (!digest) return refusal("executable_unreadable");
  if (seal.files.at(relative) != *digest)
    return refusal(sealProblemWord(SealProblem::fileModified));
  return CodeIdentity{named->second, seal.team, seal.version};
}

void CodeIdentityReader::remember(Key key, const IdentityCheck& answer) {
  std::lock_guard lock(mutex_);
  if (cache_.size() >= cacheLimit_ && !cache_.contains(key)) {
    const auto oldest =
        std::min_element(cache_.begin(), cache_.end(),
                         [](const auto& a, const auto& b) { return a.second.age < b.second.age; });
    cache_.erase(oldest);
  }
  cache_.insert_or_assign(std::move(key), Entry{answer, ++clock_});
}

}  // namespace platform::codesign
