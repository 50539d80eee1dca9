#pragma once

// The agent's memory of when Safari was the front-most application over the
// last two hours: finished stretches and the one still running. Kept in
// memory only.
//
//   SafariFront front;
//   front.set(true, activatedAt);      // Safari came to the front
//   front.set(false, deactivatedAt);   // another application did, or the Mac slept
//   front.seconds(episodeStart, now);  // Safari's front time between the two

#include <optional>
#include <vector>

#include "platform/core/date.hpp"

namespace MacBrowsers {

struct SafariFront {
  // A closed range, start no later than end.
  struct Stretch {
    platform::Date start{};
    platform::Date end{};
    bool operator==(const Stretch&) const = default;
  };

  // Front time that ended longer ago than this no longer counts.
  static constexpr double kept = 7200;

  std::vector<Stretch> stretches{};       // finished, oldest first
  std::optional<platform::Date> since{};  // start of the running stretch

  // Safari is, or is not, in front from `at`: the earliest start of a run
  // stands, a run ends into a stretch of some length, and stretches that
  // ended before `at` minus two hours are dropped.
  void set(bool inFront, platform::Date at);

  // Seconds in front between `from` and `now`, the running stretch counted
  // up to `now`; never below 0.
  double seconds(platform::Date from, platform::Date now) const;

  bool operator==(const SafariFront&) const = default;
};

}  // namespace MacBrowsers
