// The room's words: looked up in the table's language, English without an entry, and every
// phrase listed for the catalogue with a note for its translator.

#include "agent/screens/settings/settings_words.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace MarvaneSettings {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

TEST(SettingsWords, EachWordIsLookedUpAndFallsBackToEnglish) {
  const MarvaneCore::StringTable english;
  const MarvaneCore::StringTable german(
      Entries{{"Sealed", "Versiegelt"}, {"Loading", "Wird geladen"}});
  EXPECT_EQ(SettingsWords::sealed(english), "Sealed");
  EXPECT_EQ(SettingsWords::sealed(german), "Versiegelt");
  EXPECT_EQ(SettingsWords::loading(german), "Wird geladen");
  EXPECT_EQ(SettingsWords::newPasscode(german), "Your new passcode");
  EXPECT_EQ(SettingsWords::typeItTwice(english), "Type it twice in Screen Time Passcode.");
  EXPECT_EQ(SettingsWords::sealedNow(english), "Sealed now. Duvaz is keeping it.");
}

TEST(SettingsWords, TheCatalogueListsEveryPhraseOnceWithANote) {
  std::set<std::string> keys;
  for (const auto& phrase : SettingsWords::phrases()) {
    EXPECT_FALSE(phrase.note.empty()) << phrase.key;
    EXPECT_TRUE(keys.insert(std::string(phrase.key)).second) << phrase.key;
  }
  EXPECT_EQ(keys.size(), 5u);
}

}  // namespace
}  // namespace MarvaneSettings
