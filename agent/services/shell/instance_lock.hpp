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
// exec, so neither a probe child nor the main application opened by the agent keeps it. The
// lock's holder counts only when it runs the very program this one does: a user's own
// process holding the file does not keep the agent away.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace MarvaneShell {

// The processes the kernel's lock table (the text of /proc/locks) names as holding a lock on
// the file with this device and inode; waiters are left out.
std::vector<pid_t> lockHoldersIn(std::string_view locks, dev_t device, ino_t inode);

class InstanceLock {
 public:
  static constexpr std::string_view kName = "agent.lock";

  enum class Result {
    taken,
    heldElsewhere,  // an older agent of this user holds it: this one exits
    unavailable,    // the file cannot be opened or locked: the caller runs without the lock
    // Held by a process that is no agent (it runs another program than this one's): any
    // program of the user can take the file, so the caller runs without the lock.
    heldByStranger,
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
