// The room's words: looked up in the table's language, English without an entry, and every
// phrase listed for the catalogue with a note for its translator.

#include "agent/screens/ember/ember_words.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace MarvaneEmber {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

TEST(EmberWords, TheTraysWordsAreLookedUpAndFallBackToEnglish) {
  const MarvaneCore::StringTable german(
      Entries{{"Close", "Schließen"}, {"More in the shop", "Mehr im Laden"}});
  const EmberOutfitTrayWords words = EmberWords::outfitTray(german);
  EXPECT_EQ(words.close, "Schließen");
  EXPECT_EQ(words.shop, "Mehr im Laden");
  EXPECT_EQ(words.title, "What should Duvaz wear?");
  EXPECT_EQ(words.nothing, "Nothing");
  EXPECT_EQ(EmberWords::outfitTray(MarvaneCore::StringTable{}).failed,
            "Couldn't change it. Try again.");
}

TEST(EmberWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : EmberWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  EXPECT_EQ(keys.size(), 8u + 9u + 6u);
}

}  // namespace
}  // namespace MarvaneEmber
