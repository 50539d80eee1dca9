/*
 * Scans a heading's characters once for the space to break at, then copies them out with that one
 * replaced.
 */
#include "agent/screens/challenge_cards/balanced_words.hpp"

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {

std::string balancedWords(std::string_view text) {
  const std::vector<std::string> characters = platform::text::characters(text);
  const auto half = static_cast<std::ptrdiff_t>(characters.size() / 2);
  std::optional<std::size_t> chosen;
  std::ptrdiff_t nearest = 0;
  for (std::size_t p = 0; p < characters.size(); ++p) {
    if (characters[p] != " ") continue;
    const std::ptrdiff_t distance = std::abs(static_cast<std::ptrdiff_t>(p) - half);
    // The strict comparison keeps the earlier space on a tie. "Thirty clean days" has 17
    // characters and a half of 8; its spaces at 6 and 12 are 2 and 4 away, so 6 is chosen.
    if (!chosen || distance < nearest) {
      chosen = p;
      nearest = distance;
    }
  }
  if (!chosen) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t p = 0; p < characters.size(); ++p) out += p == *chosen ? "\n" : characters[p];
  return out;
}

}  // namespace MarvaneChallengeCards
