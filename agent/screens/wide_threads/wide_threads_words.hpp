#pragma once

// The desktop forum's own fixed words: what its components say on their own behalf (that a
// placeholder is loading). The components read them in the interface language through the
// kit's word lookup (mvWords), by these phrases' keys, so the string catalogue holds them with
// their notes.
//
//   kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key)

#include <vector>

#include "agent/core/phrase.hpp"

namespace MarvaneWideThreads::WideThreadsWords {

inline constexpr MarvaneCore::Phrase kLoading{
    "Loading", "Read out for a desktop forum placeholder while its words are still coming."};

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneWideThreads::WideThreadsWords
