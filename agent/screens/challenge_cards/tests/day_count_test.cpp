// The day count's split sentence and how it is read aloud.

#include <gtest/gtest.h>

#include <map>

#include "agent/screens/challenge_cards/challenge_cards_words.hpp"
#include "agent/screens/challenge_cards/day_count_split.hpp"

namespace MarvaneChallengeCards {
namespace {

// Checks how a sentence is split around its number into the words before, the number and the words
// after, and how the count and its line are joined into one spoken label through a translatable
// pattern. Neither test draws anything; both compare plain values.
TEST(DayCountTest, TheNumberIsCutOutOfTheSentenceWithItsSpacesLeftBehind) {
  struct Case {
    std::string text, number;
    DayCountSplit split;
  };
  // The first match is the one cut out: "3" is found before the "30" in "day 3 of 30". A number
  // that does not occur, such as 45, leaves the whole sentence in the middle part.
  const Case cases[] = {
      {"30 days", "30", {"", "30", "days"}},
      {"Für  \t30\t Tage", "30", {"Für", "30", "Tage"}},
      {"day 3 of 30", "3", {"day", "3", "of 30"}},
      {"30 days", "45", {"", "30 days", ""}},
      {"30 days", "", {"", "30 days", ""}},
      {"7\n days", "7", {"", "7", "\n days"}},  // a line break stays
  };
  for (const Case& c : cases) EXPECT_EQ(splitDayCount(c.text, c.number), c.split) << c.text;
}

TEST(DayCountTest, TheSpokenLabelKeepsCallerWordsAsTextEvenWithPercentSigns) {
  const MarvaneCore::StringTable english;
  EXPECT_EQ(ChallengeCardsWords::dayCountLabel("30 days", "A strong start", english),
            "30 days. A strong start");
  // Percent signs in the arguments must come out unchanged, so inserted words may not be scanned
  // again for placeholders.
  EXPECT_EQ(ChallengeCardsWords::dayCountLabel("100% %@ days", "%1$@ %%", english),
            "100% %@ days. %1$@ %%");
  // The pattern itself is the lookup key, and the numbered placeholders let a translation put the
  // line before the count.
  const MarvaneCore::StringTable german(
      std::map<std::string, std::string, std::less<>>{{"%1$@. %2$@", "%2$@ – %1$@"}});
  EXPECT_EQ(ChallengeCardsWords::dayCountLabel("30 Tage", "Los geht's", german),
            "Los geht's – 30 Tage");
  EXPECT_EQ(ChallengeCardsWords::phrases().size(), 1u);
}

}  // namespace
}  // namespace MarvaneChallengeCards
