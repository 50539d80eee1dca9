#pragma once

// A process held by a pidfd together with what it was when it was checked,
// so that a later look can tell whether it is still that process running
// that program: its pid cannot have been reused while the pidfd shows it
// running, its start time does not change, and an exec of another file
// changes its executable.

#include <sys/types.h>

#include <cstdint>
#include <optional>

#include "platform/fs/owned_fd.hpp"

namespace platform::xpc {

struct ProcessPin {
  pid_t pid = 0;
  fs::OwnedFd pidfd;
  // Clock ticks after boot, as /proc/PID/stat gives it.
  std::uint64_t startTime = 0;
  // The file the process runs (device and inode of /proc/PID/exe); nothing
  // when the kernel does not show it to this program (a root process seen
  // by one that is not root).
  struct Executable {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Executable&) const = default;
  };
  std::optional<Executable> executable;
};

// Pins the running process `pid`; nothing when it is gone or unreadable.
std::optional<ProcessPin> pinProcess(pid_t pid);

// Whether the pinned process still runs, with the start time and the
// executable it had when pinned.
bool unchanged(const ProcessPin& pin);

// Whether the process of a pidfd has not exited yet.
bool isRunning(int pidfd);

}  // namespace platform::xpc
