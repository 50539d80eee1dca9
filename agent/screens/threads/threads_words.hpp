#pragma once

// The thread feed's own fixed words: what its components say on their own behalf (whether a
// section is open, what a card does). The components read them in the interface language
// through the kit's word lookup (mvWords), by these phrases' keys, so the string catalogue
// holds them with their notes.
//
//   kitWord(env.get<mvWords>(), ThreadsWords::kExpanded.key)

#include <vector>

#include "agent/core/phrase.hpp"

namespace MarvaneThreads::ThreadsWords {

inline constexpr MarvaneCore::Phrase kExpanded{
    "Expanded", "Read out for a folding section of a thread page while it is open."};
inline constexpr MarvaneCore::Phrase kCollapsed{
    "Collapsed", "Read out for a folding section of a thread page while it is folded."};
inline constexpr MarvaneCore::Phrase kMarkedHelpful{
    "You marked it helpful", "Read out for a reply card the reader has marked helpful."};
inline constexpr MarvaneCore::Phrase kGoesToReply{
    "Goes to the reply", "The hint of a most-helpful reply card: a tap opens that reply."};

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneThreads::ThreadsWords
