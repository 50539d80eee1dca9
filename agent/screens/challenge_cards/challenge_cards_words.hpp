#pragma once

// The challenge cards' own fixed words, looked up by the screen that shows a card and handed
// to it. Caller words go in as arguments of a fixed format, never as the format itself, so a
// "%" in a challenge's name stays text:
//
//   MVChallengeDayCount{.accessibilityLabel =
//                           ChallengeCardsWords::dayCountLabel(count, line, table), …}

#include <string>
#include <string_view>
#include <vector>

#include "agent/core/phrase.hpp"
#include "agent/core/string_table.hpp"

namespace MarvaneChallengeCards::ChallengeCardsWords {

// The day count read as one sentence: the count, a full stop, then the line under it.
std::string dayCountLabel(std::string_view count, std::string_view line,
                          const MarvaneCore::StringTable& table);

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneChallengeCards::ChallengeCardsWords
