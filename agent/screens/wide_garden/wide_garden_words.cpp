/*
 * Keeps the podium's phrase, its lookup in a string table and the list handed to the catalogue
 * together. A phrase added here must also be put in that list by hand.
 */
#include "agent/screens/wide_garden/wide_garden_words.hpp"

namespace MarvaneWideGarden::WideGardenWords {

namespace {

using MarvaneCore::Phrase;

constexpr Phrase kPodiumPlace{"%lld. %@, %@",
                              "Read out for a place on a leaderboard's podium: the place number, "
                              "the member's name and their days (\"1. Ann, 12 days\")."};

}  // namespace

std::string podiumPlace(const MarvaneCore::StringTable& table) {
  return localized(kPodiumPlace, table);
}

const std::vector<Phrase>& phrases() {
  static const std::vector<Phrase> all{kPodiumPlace};
  return all;
}

}  // namespace MarvaneWideGarden::WideGardenWords
