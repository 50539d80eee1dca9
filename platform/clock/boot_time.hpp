#pragma once

// When the machine booted and when a process started, by the wall clock. The kernel counts a
// process's start in clock ticks after boot (field 22 of /proc/PID/stat) and gives the boot
// time in whole seconds since 1970 (the "btime" line of /proc/stat); a start date is their sum.
// Every reader of process start dates goes through here, so two readers of one process agree.
//
//   const auto boot = platform::bootTime();
//   if (boot) launched = platform::dateAfterBoot(*boot, startTicks, sysconf(_SC_CLK_TCK));

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/date.hpp"

namespace platform {

// The "btime" value of a /proc/stat text; nothing without one.
std::optional<std::int64_t> bootTimeIn(std::string_view procStat);

// The boot time read from <procRoot>/stat; nothing when it cannot be read.
std::optional<std::int64_t> bootTime(const std::filesystem::path& procRoot = "/proc");

// The date `ticks` clock ticks after a boot at `bootTime`; nothing for a tick rate that is not
// positive and for a date before 1970's first second (no real start is that early).
std::optional<Date> dateAfterBoot(std::int64_t bootTime, std::uint64_t ticks, long ticksPerSecond);

}  // namespace platform
