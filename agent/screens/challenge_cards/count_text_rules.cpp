/*
 * Rewrites the separators first and looks for the numbers afterwards, so the byte ranges it
 * returns fit the rewritten text and not the caller's.
 */
#include "agent/screens/challenge_cards/count_text_rules.hpp"

#include <algorithm>

namespace MarvaneChallengeCards::CountTextRules {

namespace {

constexpr std::string_view kCountSeparator = " \xC2\xB7 ";             // space, middle dot, space
// Ties the dot to the clause before it, so a line can break only after the dot. It is a byte
// longer than the plain separator, which moves later ranges along.
constexpr std::string_view kCountKeptSeparator = "\xC2\xA0\xC2\xB7 ";  // no-break space first
constexpr double kCountNumberScale = 1.18;
constexpr double kCountNaturalLine = 1.364;

std::string replacedSeparators(std::string_view text, std::string_view with) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(kCountSeparator); at != std::string_view::npos;
       at = text.find(kCountSeparator, from)) {
    out.append(text.substr(from, at - from));
    out.append(with);
    from = at + kCountSeparator.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

Prepared prepare(std::string_view text, const std::vector<std::string>& numbers, Stack stack) {
  Prepared p;
  p.text = replacedSeparators(text, stack == Stack::yes ? "\n" : kCountKeptSeparator);
  p.matches.reserve(numbers.size());
  std::size_t searchFrom = 0;
  for (const std::string& number : numbers) {
    const std::size_t at = number.empty() ? std::string::npos : p.text.find(number, searchFrom);
    // A miss keeps its slot, so matches stay in step with the numbers, and leaves the search start
    // where it was for the next one.
    if (at == std::string::npos) {
      p.matches.emplace_back(std::nullopt);
      continue;
    }
    p.matches.emplace_back(Match{at, number.size()});
    searchFrom = at + number.size();
  }
  return p;
}

double pad(double line, double scaledSize, bool hasNumbers) {
  const double k = hasNumbers ? kCountNumberScale : 1;
  const double room = (kCountNaturalLine * k - line) * scaledSize / 2;
  return std::max(0.0, room);
}

}  // namespace MarvaneChallengeCards::CountTextRules
