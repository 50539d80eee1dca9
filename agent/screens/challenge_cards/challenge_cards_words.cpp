/*
 * Keeps the fixed phrase for the spoken day count, formats it through the caller's string table
 * and lists it for the catalogue.
 */
#include "agent/screens/challenge_cards/challenge_cards_words.hpp"

namespace MarvaneChallengeCards::ChallengeCardsWords {

namespace {

constexpr MarvaneCore::Phrase kDayCountLabel{
    "%1$@. %2$@",
    "How the create flow's day count is read aloud: the count (\"30 days\"), then the line "
    "under it."};

}  // namespace

std::string dayCountLabel(std::string_view count, std::string_view line,
                          const MarvaneCore::StringTable& table) {
  return MarvaneCore::formatLocalized(localized(kDayCountLabel, table),
                                      {std::string(count), std::string(line)});
}

// Built once on the first call, so the returned reference stays valid. A phrase added above must
// be listed here too.
const std::vector<MarvaneCore::Phrase>& phrases() {
  static const std::vector<MarvaneCore::Phrase> all{kDayCountLabel};
  return all;
}

}  // namespace MarvaneChallengeCards::ChallengeCardsWords
