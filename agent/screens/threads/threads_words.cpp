/*
 * Gathers the room's phrase constants into one list, built on the first call and shared by
 * reference afterwards.
 */
#include "agent/screens/threads/threads_words.hpp"

namespace MarvaneThreads::ThreadsWords {

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{kExpanded, kCollapsed, kMarkedHelpful,
                                                    kGoesToReply};
  return all;
}

}  // namespace MarvaneThreads::ThreadsWords
