#pragma once

// The start time of a process, which ties the agent's permission note to one
// run of the agent. Read from the proc file system: the process's start in
// clock ticks after boot from <proc>/<pid>/stat and the boot time from
// <proc>/stat, added up as platform/clock/boot_time.hpp does. The proc root is
// a parameter so tests can lay out their own.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/date.hpp"

namespace MacHealth::ProcessStart {

// The start time of the process `pid`; nothing when there is no such
// process, the record names another process, or it cannot be read.
std::optional<platform::Date> of(std::int32_t pid, const std::filesystem::path& procRoot = "/proc");

// The same with the kernel's clock ticks per second given (for tests).
std::optional<platform::Date> of(std::int32_t pid, const std::filesystem::path& procRoot,
                                 long ticksPerSecond);

}  // namespace MacHealth::ProcessStart
