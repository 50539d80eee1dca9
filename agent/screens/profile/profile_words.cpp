/*
 * Lists the room's phrases by hand, so a new phrase must be added here too.
 */
#include "agent/screens/profile/profile_words.hpp"

namespace MarvaneProfile::ProfileWords {

const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{kZoomPercent, kCountLoading};
  return all;
}

}  // namespace MarvaneProfile::ProfileWords
