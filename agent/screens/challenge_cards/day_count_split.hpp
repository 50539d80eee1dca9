#pragma once

// The day count's sentence in three parts, so the number is set large between the words
// before and after it ("30 days" → "", "30", "days"). A number the sentence does not hold
// leaves the whole sentence large.
//
//   const DayCountSplit parts = splitDayCount(text, number);

#include <string>
#include <string_view>

namespace MarvaneChallengeCards {

struct DayCountSplit {
  std::string before;  // without spaces and tabs at its ends
  std::string middle;
  std::string after;
  friend bool operator==(const DayCountSplit&, const DayCountSplit&) = default;
};

DayCountSplit splitDayCount(std::string_view text, std::string_view number);

}  // namespace MarvaneChallengeCards
