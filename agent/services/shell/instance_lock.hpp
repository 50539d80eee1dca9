#pragma once

// One running agent per user: the first agent takes an exclusive lock on "agent.lock" in the
// user's shared folder and holds it for its life; a later one finds it taken and exits.
//
//   auto lock = MarvaneShell::InstanceLock::take(sharedFolder / MarvaneShell::InstanceLock::kName);
//   if (!lock) return EXIT_SUCCESS;  // an older agent of this user runs
//
// A lock rather than a scan of running processes: the kernel drops it the moment its holder
// ends (no stale file, no reused process id), only agents of the same user share a folder, and
// the probe children, which exit before this point, never take it. The descriptor is closed on
// exec, so neither a probe child nor the main application opened by the agent keeps it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace MarvaneShell {

class InstanceLock {
 public:
  static constexpr std::string_view kName = "agent.lock";

  enum class Result {
    taken,
    heldElsewhere,  // an older agent of this user holds it: this one exits
    unavailable,    // the file cannot be opened or locked: the caller runs without the lock
  };

  // Takes the lock on `file` (made, mode 0600, when missing) without waiting; nothing unless
  // the result is `taken`.
  static std::optional<InstanceLock> take(const std::filesystem::path& file,
                                          Result* result = nullptr);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace MarvaneShell
