#pragma once

// How a count sentence is prepared: its " · " separators become line breaks when stacked, or
// keep the dot on the line before, and its numbers are found one after another, each after
// the one before it, so a count's colour lands on the right digits.
//
//   const auto prepared = CountTextRules::prepare(text, {"12", "3"}, CountTextRules::Stack::no);
//   for (const auto& match : prepared.matches) if (match) … colour bytes [match->start, end)

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MarvaneChallengeCards::CountTextRules {

enum class Stack : bool { no, yes };

// A byte range of the prepared text.
struct Match {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const Match&, const Match&) = default;
};

struct Prepared {
  std::string text;
  std::vector<std::optional<Match>> matches;  // one a number, none where it was not found
};

Prepared prepare(std::string_view text, const std::vector<std::string>& numbers, Stack stack);

// The room a line factor leaves above and below a line that holds numbers set 1.18 times
// larger: positive when the wanted line is shorter than the face's own.
double pad(double line, double scaledSize, bool hasNumbers);

}  // namespace MarvaneChallengeCards::CountTextRules
