#pragma once

// Reading the user's processes from /proc: the pure readers of the kernel's text apart from the
// reads themselves. The start time and the pidfd come from platform/xpc's process pin, which
// every check of a process in the system shares.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/apps.hpp"

namespace platform::desktop {

// What /proc/PID/status says that the listing needs.
struct ProcessStatus {
  // The state letter of the "State:" line (R, S, D, T, Z ...).
  char state = 0;
  pid_t parent = 0;
  // The first (real) user of the "Uid:" line.
  uid_t uid = 0;

  bool operator==(const ProcessStatus&) const = default;
};

// The status of a /proc/PID/status text; nothing when one of its three lines is missing or
// does not read.
std::optional<ProcessStatus> statusIn(std::string_view status);

// Whether a process in this state has ended and waits to be reaped (Z) or is being removed (X).
bool hasEnded(char state);

// The text of a small file under /proc; nothing when it cannot be read.
std::optional<std::string> readProcText(const std::filesystem::path& path);

// The process `pid` as it runs now, read while a pidfd shows it running, so that everything
// read belongs to that one process. Nothing when it is gone, has ended, or is a kernel thread
// (it runs no executable). `bootTime` dates its start (platform/clock/boot_time.hpp).
std::optional<RunningApp> readProcess(pid_t pid, std::optional<std::int64_t> bootTime);

}  // namespace platform::desktop
