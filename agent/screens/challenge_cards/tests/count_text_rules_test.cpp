// Preparing a count sentence: its separators and the numbers picked out in order.

#include "agent/screens/challenge_cards/count_text_rules.hpp"

#include <gtest/gtest.h>

namespace MarvaneChallengeCards {
namespace {

namespace Count = CountTextRules;
using CountMatches = std::vector<std::optional<Count::Match>>;

TEST(CountTextRulesTest, SeparatorsBreakWhenStackedAndOtherwiseKeepTheDotOnItsLine) {
  const std::string text = "12 people \xC2\xB7 3 today \xC2\xB7 1 slip";
  EXPECT_EQ(Count::prepare(text, {}, Count::Stack::yes).text, "12 people\n3 today\n1 slip");
  // The space before each dot becomes a no-break space, so a line can break after the dot but not
  // before it.
  EXPECT_EQ(Count::prepare(text, {}, Count::Stack::no).text,
            "12 people\xC2\xA0\xC2\xB7 3 today\xC2\xA0\xC2\xB7 1 slip");
  // A dot without spaces around it is no separator and stays, even when stacked. The literal is
  // split because b is a hex digit and would otherwise be read as part of the \xB7 escape.
  EXPECT_EQ(Count::prepare("a\xC2\xB7"
                           "b",
                           {}, Count::Stack::yes)
                .text,
            "a\xC2\xB7"
            "b");
}

// A match is a byte offset and a length. The search resumes after the last number found: in "3 of
// 12", finding 12 at 5 moves it to 7, past the 3, which then has no match.
TEST(CountTextRulesTest, EachNumberIsFoundAfterTheOneBeforeIt) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> numbers;
    CountMatches matches;
  };
  const Case cases[] = {
      {"in order", "12 people, 3 today", {"12", "3"}, {Count::Match{0, 2}, Count::Match{11, 1}}},
      {"a 1 inside a 12 is its first occurrence", "12 in, 1 out", {"1"}, {Count::Match{0, 1}}},
      {"only after the earlier number", "3 of 12", {"12", "3"}, {Count::Match{5, 2}, std::nullopt}},
      {"a missing number leaves the search where it was",
       "4 and 5",
       {"9", "4", "5"},
       {std::nullopt, Count::Match{0, 1}, Count::Match{6, 1}}},
      {"an empty number never matches", "4 days", {"", "4"}, {std::nullopt, Count::Match{0, 1}}},
      {"repeated numbers take successive places",
       "2 and 2",
       {"2", "2"},
       {Count::Match{0, 1}, Count::Match{6, 1}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Count::prepare(c.text, c.numbers, Count::Stack::no).matches, c.matches) << c.what;
  // Matches index the prepared text, after the separators have grown by a byte.
  const auto p = Count::prepare("1 \xC2\xB7 2", {"1", "2"}, Count::Stack::no);
  // The 2 moves from byte 5 to byte 6, because the no-break space takes two bytes where the plain
  // space took one. An offset into the original text would pick out the space before it.
  ASSERT_TRUE(p.matches[1]);
  EXPECT_EQ(p.text.substr(p.matches[1]->start, 1), "2");
}

TEST(CountTextRulesTest, ALineShorterThanTheFacesOwnLeavesRoomAboveAndBelow) {
  // Numbers are set 1.18 times larger, so the face needs 1.364 × 1.18 = 1.61 of the size. Half of
  // what the line lacks goes on each side: about 3.07 here, and 1.23 without numbers.
  EXPECT_NEAR(Count::pad(1.2, 15, true), (1.364 * 1.18 - 1.2) * 15 / 2, 1e-12);
  EXPECT_NEAR(Count::pad(1.2, 15, false), (1.364 - 1.2) * 15 / 2, 1e-12);
  // 1.8 already exceeds 1.61, so the pad stops at zero instead of going negative.
  EXPECT_EQ(Count::pad(1.8, 15, true), 0);
}

}  // namespace
}  // namespace MarvaneChallengeCards
