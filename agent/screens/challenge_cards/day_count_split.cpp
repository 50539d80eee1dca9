/*
 * Cuts a sentence around the first occurrence of a number; the words on either side are trimmed,
 * the number is kept exactly as given.
 */
#include "agent/screens/challenge_cards/day_count_split.hpp"

#include "platform/text/characters.hpp"

namespace MarvaneChallengeCards {

DayCountSplit splitDayCount(std::string_view text, std::string_view number) {
  // An empty number would be found at index 0, so it is treated as not found.
  const std::size_t at = number.empty() ? std::string_view::npos : text.find(number);
  if (at == std::string_view::npos) return {.before = "", .middle = std::string(text), .after = ""};
  return {.before = platform::text::trimmedSpacesAndTabs(text.substr(0, at)),
          .middle = std::string(number),
          .after = platform::text::trimmedSpacesAndTabs(text.substr(at + number.size()))};
}

}  // namespace MarvaneChallengeCards
