// Breaking a heading at the space nearest its middle.

#include "agent/screens/challenge_cards/balanced_words.hpp"

#include <gtest/gtest.h>

namespace MarvaneChallengeCards {
namespace {

TEST(BalancedWordsTest, TheSpaceNearestTheMiddleBecomesALineBreak) {
  struct Case {
    std::string text, balanced;
  };
  const Case cases[] = {
      {"one two six", "one\ntwo six"},            // spaces 3 and 7 tie about 5: the earlier
      {"abcde abcd abcde", "abcde abcd\nabcde"},  // spaces 5 and 10 about 8: the nearer
      {"nospace", "nospace"},
      {"", ""},
      {"a\xC2\xA0"
       "b c",
       "a\xC2\xA0"
       "b\nc"},  // a no-break space is no place to break
      // Four accented letters are four characters, not eight bytes: the middle is 6, not 8.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 ab cd ef", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 ab\ncd ef"},
      {"e\xCC\x81"
       "e\xCC\x81 ab cd",
       "e\xCC\x81"
       "e\xCC\x81 ab\ncd"},
  };
  for (const Case& c : cases) EXPECT_EQ(balancedWords(c.text), c.balanced) << c.text;
}

}  // namespace
}  // namespace MarvaneChallengeCards
