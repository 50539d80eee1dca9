/*
 * Gathers the phrases in one static list, built on the first call; a phrase added to the header
 * must be added here too.
 */
#include "agent/screens/community/community_words.hpp"

namespace MarvaneCommunity::CommunityWords {

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{
      kBack,      kOpensRoomPage, kOpenPinned,        kPodiumPlace,
      kNewThread, kNotNow,        kSeeAllCommunities, kSignIn};
  return all;
}

}  // namespace MarvaneCommunity::CommunityWords
