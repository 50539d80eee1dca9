// The invite code's filter, fit, caret and the hidden field's answer to each change.

#include "agent/screens/challenge_cards/invite_code_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {
namespace {

namespace Invite = InviteCodeRules;

// Runs the invite field's pure functions over small tables, with no view drawn. A code is up to
// six upper-case ASCII letters or digits, and that one filter shapes the later answers: the
// caret's place is the filtered code's length, and each change is judged by comparing its filtered
// text with the code already held. The answer to a change has three optional parts, where nullopt
// means leave that part as it is, so an empty string and nullopt are different results.
TEST(InviteCodeRulesTest, OnlyAsciiLettersAndDigitsMakeTheCode) {
  struct Case {
    std::string text, code;
  };
  // Literals are split after an escape because \x takes every hex digit that follows: the c and d
  // of "cd" would otherwise join \xA9. Filtering comes before the cut to six, so the third case
  // drops its spaces and newline first and then loses only the z.
  const Case cases[] = {
      {"abc-def", "ABCDEF"},
      {"ABC-DEF-", "ABCDEF"},
      {" q7 x\n9k2z ", "Q7X9K2"},
      {"ab\xC3\xA9"
       "cd",
       "ABCD"},  // é as one scalar
      {"abe\xCC\x81"
       "cd",
       "ABCD"},  // e with a combining accent is not ASCII
      {"\xD9\xA3\xD9\xA4"
       "12",
       "12"},  // Arabic-Indic digits
      {"abcdefgh", "ABCDEF"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(normaliseInviteCode(c.text), c.code) << c.text;
}

TEST(InviteCodeRulesTest, TheBoxesShrinkToTheRoomButNeverGrow) {
  EXPECT_EQ(Invite::fitFactor(0, Invite::Look::input), 1);
  // The input look is 330 wide at full size, so 200 of room gives about 0.606 and a 46-point
  // length becomes 27.88. The ticket look has its own width of 286, which 143 halves.
  EXPECT_NEAR(Invite::fitFactor(200, Invite::Look::input), 200.0 / 330, 1e-12);
  EXPECT_NEAR(Invite::fitFactor(200, Invite::Look::input) * 46, 27.88, 0.01);
  EXPECT_NEAR(Invite::fitFactor(143, Invite::Look::ticket), 0.5, 1e-12);
  EXPECT_EQ(Invite::fitFactor(900, Invite::Look::problem), 1);
  EXPECT_EQ(Invite::fitFactor(std::numeric_limits<double>::infinity(), Invite::Look::input), 1);
}

TEST(InviteCodeRulesTest, TheCaretStandsAfterTheCodeUntilItIsFull) {
  EXPECT_EQ(Invite::caretIndex("", true), 0u);
  EXPECT_EQ(Invite::caretIndex("ABC", true), 3u);
  EXPECT_EQ(Invite::caretIndex("ABCDE", true), 5u);
  EXPECT_EQ(Invite::caretIndex("ABCDEF", true), std::nullopt);
  EXPECT_EQ(Invite::caretIndex("ABC", false), std::nullopt);
}

TEST(InviteCodeRulesTest, EachChangeOfTheFieldFiltersTypesOrHandsOverAPaste) {
  struct Case {
    const char* what;
    std::string text, code;
    std::optional<std::string> paste, newText, newCode;
  };
  // Eight characters are still filtered as typing, while nine count as a paste. A paste goes out
  // whole and unfiltered, and the field is put back to the code it held. In the seventh-character
  // case the filtered text equals the held code, so the field is rewritten but no new code is
  // reported.
  const Case cases[] = {
      {"unchanged", "ABC", "ABC", std::nullopt, std::nullopt, std::nullopt},
      {"a lower-case letter", "a", "", std::nullopt, "A", "A"},
      {"an upper-case letter", "ABCD", "ABC", std::nullopt, std::nullopt, "ABCD"},
      {"a seventh character", "ABCDEFG", "ABCDEF", std::nullopt, "ABCDEF", std::nullopt},
      {"two groups with dashes", "abc-def-", "", std::nullopt, "ABCDEF", "ABCDEF"},
      {"a pasted message", "join me: QWE-RTY", "AB", "join me: QWE-RTY", "AB", std::nullopt},
      {"nine characters", "123456789", "", "123456789", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const Invite::Change change = Invite::entered(c.text, c.code);
    EXPECT_EQ(change.paste, c.paste) << c.what;
    EXPECT_EQ(change.text, c.newText) << c.what;
    EXPECT_EQ(change.code, c.newCode) << c.what;
  }
}

TEST(InviteCodeRulesTest, ALongEntryCountsCharactersNotBytesAndAHugePasteIsBounded) {
  // Eight accented letters are sixteen bytes but eight characters: filtered, not pasted.
  std::string accents;
  for (int i = 0; i < 8; ++i) accents += "\xC3\xA9";
  const Invite::Change typed = Invite::entered(accents, "AB");
  EXPECT_FALSE(typed.paste);
  // This is an empty string and not nullopt: nothing survives the filter, so the held AB is
  // cleared.
  EXPECT_EQ(typed.code, "");
  // A paste far beyond the bound is cut on a character boundary, never inside one.
  std::string huge;
  while (huge.size() < 3 * Invite::pasteBytes)
    huge +=
        "\xF0\x9F\x98\x80"
        "x";
  const Invite::Change pasted = Invite::entered(huge, "");
  ASSERT_TRUE(pasted.paste);
  EXPECT_LE(pasted.paste->size(), Invite::pasteBytes);
  // The widest character here is four bytes, so stepping back to a boundary gives up at most
  // three.
  EXPECT_GT(pasted.paste->size(), Invite::pasteBytes - 5);
  EXPECT_EQ(platform::text::prefix(huge, platform::text::characterCount(*pasted.paste)),
            *pasted.paste);
  EXPECT_EQ(pasted.text, "");
}

}  // namespace
}  // namespace MarvaneChallengeCards
