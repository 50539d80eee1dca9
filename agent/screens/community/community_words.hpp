#pragma once

// The community chrome's own fixed words: what its components say on their own behalf (the back
// button, the hints of the room button and the pinned line, the podium's reading). The
// components read them in the interface language through the kit's word lookup (mvWords), by
// these phrases' keys, so the string catalogue holds them with their notes.
//
//   kitWord(env.get<mvWords>(), CommunityWords::kBack.key)

#include <vector>

#include "agent/core/phrase.hpp"

namespace MarvaneCommunity::CommunityWords {

inline constexpr MarvaneCore::Phrase kBack{"Back",
                                           "The back button of a community page's top bar."};
inline constexpr MarvaneCore::Phrase kOpensRoomPage{
    "Opens the room\u2019s page", "The hint of the room button in a community chat's top bar."};
inline constexpr MarvaneCore::Phrase kOpenPinned{
    "Open pinned messages", "The hint of the pinned-message line under a community chat's bar."};
// %1$lld the place (1, 2 or 3), %2$@ the member's name, %3$@ the streak as finished text.
inline constexpr MarvaneCore::Phrase kPodiumPlace{
    "%1$lld. %2$@, %3$@",
    "Read out for a place of the streak podium: the place, the member's name and the streak."};

// The titles of the buttons the feed cards board makes itself.
inline constexpr MarvaneCore::Phrase kNewThread{"New thread",
                                                "A feed card's button that starts a thread."};
inline constexpr MarvaneCore::Phrase kNotNow{"Not now", "A feed card's button that puts it away."};
inline constexpr MarvaneCore::Phrase kSeeAllCommunities{
    "See all 12 communities", "A feed card's button that opens the list of communities."};
inline constexpr MarvaneCore::Phrase kSignIn{"Sign in", "A feed card's button that signs in."};

// Every phrase of the room, for the string catalogue.
const std::vector<MarvaneCore::Phrase>& phrases();

}  // namespace MarvaneCommunity::CommunityWords
