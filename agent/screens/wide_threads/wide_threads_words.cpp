/*
 * Gathers the room's phrases into one list, built on first call and then shared.
 */
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads::WideThreadsWords {

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{kLoading};
  return all;
}

}  // namespace MarvaneWideThreads::WideThreadsWords
