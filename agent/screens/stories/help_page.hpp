#pragma once

// The words of the help story's mock page, from the story's caller: the line under the
// blocked card's shield, and the day pill's label for a streak day.
//
//   MVHelpPage{.blocked = words.blocked, .day = [&](int n) { return words.dayLabel(n); }}

#include <functional>
#include <string>

namespace MarvaneStories {

struct MVHelpPage {
  std::string blocked;
  std::function<std::string(int)> day;  // safe to call from any thread

  // The label for `day`, or nothing when the caller gave no wording.
  std::string dayLabel(int day) const { return this->day ? this->day(day) : std::string(); }
};

}  // namespace MarvaneStories
