#pragma once

// Whether this machine is enrolled in device management, asked of the
// system's profiles tool ("profiles status -type enrollment") and kept for
// five minutes, because the tool may take up to three seconds.
//
//   platform::tools::SpawnToolRunner tools;
//   MacBrowsers::MDMEnrollment enrollment(tools);      // one per process
//   if (enrollment.isEnrolled(clock.now())) ...
//
// Every failure of the tool (it cannot start, as where it does not exist,
// it is killed after three seconds, it exits with another status than 0, or
// its output does not say) answers not enrolled, and that answer is kept
// like any other.

#include <mutex>
#include <optional>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MacBrowsers {

class MDMEnrollment {
 public:
  // Seconds an answer is reused.
  static constexpr double keep = 300;
  // Seconds the tool may run before it is killed.
  static constexpr double toolTimeout = 3;

  // The profiles tool's call.
  static platform::tools::ToolCall profilesTool();

  explicit MDMEnrollment(platform::tools::ToolRunner& tools,
                         platform::tools::ToolCall call = profilesTool())
      : tools_(tools), call_(std::move(call)) {}

  // The kept answer while it is less than `keep` seconds old (and not from
  // the future); otherwise the tool's, kept from `now`. Callers from several
  // threads wait for one run of the tool.
  bool isEnrolled(platform::Date now);

  // The answer of the tool's output: the first line that begins, in any
  // letter case, with "mdm enrollment:" says yes (true) or no (false), or
  // nothing when it says another word; none without such a line.
  static std::optional<bool> parse(std::string_view output);

 private:
  struct Answer {
    platform::Date at;
    bool enrolled = false;
  };

  std::optional<bool> ask();

  platform::tools::ToolRunner& tools_;
  platform::tools::ToolCall call_;
  std::mutex lock_;
  std::optional<Answer> answer_;
};

}  // namespace MacBrowsers
