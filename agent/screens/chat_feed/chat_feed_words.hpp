#pragma once

// The desktop chat room's own fixed words: what its components say on their own behalf. The
// components read them in the interface language through the kit's word lookup (mvWords), by
// these phrases' keys, so the string catalogue holds them with their notes.
//
//   kitWord(env.get<mvWords>(), ChatFeedWords::kLoading.key)

#include <vector>

#include "agent/core/phrase.hpp"

namespace MarvaneChatFeed::ChatFeedWords {

inline constexpr MarvaneCore::Phrase kLoading{
    "Loading messages", "Read out for the desktop chat's placeholder while its messages load."};

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneChatFeed::ChatFeedWords
