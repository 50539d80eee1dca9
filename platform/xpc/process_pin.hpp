#pragma once

// A process held by a pidfd together with what it was when it was checked,
// so that a later look can tell whether it is still that process running
// that program: its pid cannot have been reused while the pidfd shows it
// running, its start time does not change, and an exec of another file
// changes its executable. A later look also tells whether the code running
// in it changed since: a library loaded or unloaded (dlopen), a tracer
// attached or gone.
//
// Keeping that cheap: a look reads "stat" and "status" (one line each
// matters) and "maps", and compares the executable mappings with those
// pinned, line for line. Only when they differ need anyone judge the code
// again (the transport asks its verifier; see socket_transport.hpp). A
// library loaded and unloaded again between two looks leaves no mapping to
// compare; what it changed in memory outlives it unseen.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/fs/owned_fd.hpp"
#include "platform/xpc/process_text.hpp"

namespace platform::xpc {

// How much a pin reads. `identity` holds the process and notes its start time and
// executable only (two small reads): enough to act on a process, or list many, without
// mistaking another for it. `code` also notes its tracer and executable mappings, for
// peers whose code is judged.
enum class PinDepth { identity, code };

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
  // The process tracing it (TracerPid), 0 for none.
  pid_t tracer = 0;
  // Its executable mappings; nothing when the kernel hides its memory map
  // from this program (again a root process seen by one that is not root).
  std::optional<std::vector<ExecutableMapping>> code;
  // What was read: an identity pin leaves `tracer` 0 and `code` empty, and a look
  // again compares only what it read.
  PinDepth depth = PinDepth::code;
};

// Pins the running process `pid`; nothing when it is gone or unreadable.
std::optional<ProcessPin> pinProcess(pid_t pid, PinDepth depth = PinDepth::code);

enum class PinLook {
  same,          // the pinned process, running the same code
  codeChanged,   // the pinned process and program, but its tracer or mappings changed
  otherProcess,  // gone, its pid reused, or another program run (exec)
};

// How the pinned process is now (never codeChanged for an identity pin).
PinLook lookAgain(const ProcessPin& pin);

// Whether the pinned process still runs, with the start time, the
// executable and the code it had when pinned.
bool unchanged(const ProcessPin& pin);

// Whether the process of a pidfd has not exited yet.
bool isRunning(int pidfd);

}  // namespace platform::xpc
