#pragma once

// Readers of the text the kernel shows for a process under /proc/PID: the start time of
// "stat", the tracer of "status" and the executable mappings of "maps". Pure: the caller reads
// the files.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xpc {

// Field 22 of "stat", clock ticks after boot, counted after the command name, which is in
// parentheses and may itself hold spaces and parentheses.
std::optional<std::uint64_t> startTimeIn(std::string_view stat);

// The "TracerPid:" line of "status": the process tracing this one, 0 for none; nothing when
// the line is missing or not a number.
std::optional<pid_t> tracerIn(std::string_view status);

// One line of "maps" whose memory may be executed.
struct ExecutableMapping {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  bool writable = false;
  std::uint64_t offset = 0;
  dev_t device = 0;
  ino_t inode = 0;
  // As the kernel shows it: the file's absolute path (" (deleted)" after it once the file
  // was unlinked, as a memfd always is), a name in brackets ("[vdso]"), or empty for
  // anonymous memory.
  std::string path;

  bool operator==(const ExecutableMapping&) const = default;
};

// The executable mappings of a "maps" text, in its order; nothing when a line does not read
// as a mapping.
std::optional<std::vector<ExecutableMapping>> executableMappingsIn(std::string_view maps);

}  // namespace platform::xpc
