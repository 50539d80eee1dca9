// The room's words: looked up in the table's language, English without an entry, and every
// phrase listed for the catalogue with a note for its translator.

#include "agent/screens/urge/urge_words.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace MarvaneUrge {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

TEST(UrgeWords, EachWordIsLookedUpAndFallsBackToEnglish) {
  const MarvaneCore::StringTable english;
  const MarvaneCore::StringTable german(Entries{{"Copy", "Kopieren"}});
  EXPECT_EQ(UrgeWords::copy(english), "Copy");
  EXPECT_EQ(UrgeWords::copy(german), "Kopieren");
  EXPECT_EQ(UrgeWords::email(german), "Email");
}

TEST(UrgeWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : UrgeWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  EXPECT_EQ(keys.size(), 2u);
}

}  // namespace
}  // namespace MarvaneUrge
