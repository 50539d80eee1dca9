/*
 * Opens the running executable, reads its path, and has the borrowed reader judge both together, a
 * refusal becoming an empty result. A wrapper keeps the first identity found.
 */
#include "platform/codesign/own_identity.hpp"

#include <fcntl.h>

#include <system_error>

#include "platform/fs/owned_fd.hpp"

namespace platform::codesign {

std::optional<std::filesystem::path> ownExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path;
}

std::optional<CodeIdentity> SealedOwnIdentity::identity() {
  const fs::OwnedFd executable(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
  if (!executable.valid()) return std::nullopt;
  const auto path = ownExecutablePath();
  if (!path) return std::nullopt;
  auto check = reader_.identify(executable.get(), *path);
  if (auto* identity = std::get_if<CodeIdentity>(&check)) return std::move(*identity);
  return std::nullopt;
}

std::optional<CodeIdentity> RememberedOwnIdentity::identity() {
  const std::lock_guard lock(mutex_);
  // The lock is held through the inner lookup, so simultaneous callers wait and share a found
  // identity; an empty result is not kept.
  if (!found_) found_ = inner_.identity();
  return found_;
}

}  // namespace platform::codesign
