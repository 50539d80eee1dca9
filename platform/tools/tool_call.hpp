#pragma once

// One run of a system tool: an absolute path and its arguments, each passed
// to the tool as one word. No shell ever reads them, so no argument can
// change what runs.
//
//   platform::tools::ToolCall call{"/usr/sbin/usermod", {"-c", "Marvane Key", "marvanekey"}};

#include <string>
#include <vector>

namespace platform::tools {

struct ToolCall {
  std::string path;
  std::vector<std::string> arguments;

  bool operator==(const ToolCall&) const = default;
};

// The status a run reports when the tool could not be started at all.
inline constexpr int kNotStarted = -1;

// The fixed environment every tool gets: nothing of the caller's leaks in
// (no locale, no library paths, no home), so a tool behaves the same and
// prints its messages in the same words wherever it is run from.
inline const std::vector<std::string>& toolEnvironment() {
  static const std::vector<std::string> environment{"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C",
                                                    "LC_ALL=C", "TERM=dumb"};
  return environment;
}

}  // namespace platform::tools
