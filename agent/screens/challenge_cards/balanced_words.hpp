#pragma once

// A heading broken into two lines of about equal length: the single space nearest the middle
// (in user-perceived characters, the earlier on a tie) becomes a line break. A text without a
// space stays as it is.
//
//   balancedWords("Thirty clean days") == "Thirty\nclean days"

#include <string>
#include <string_view>

namespace MarvaneChallengeCards {

std::string balancedWords(std::string_view text);

}  // namespace MarvaneChallengeCards
