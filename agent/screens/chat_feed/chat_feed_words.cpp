/*
 * Builds the phrase list on the first call; a new phrase must be added here too.
 */
#include "agent/screens/chat_feed/chat_feed_words.hpp"

namespace MarvaneChatFeed::ChatFeedWords {

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{kLoading};
  return all;
}

}  // namespace MarvaneChatFeed::ChatFeedWords
