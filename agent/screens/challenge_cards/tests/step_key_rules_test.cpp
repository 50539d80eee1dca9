// The round step key's repeat schedule and its short form's choices.

#include "agent/screens/challenge_cards/step_key_rules.hpp"

#include <gtest/gtest.h>

namespace MarvaneChallengeCards {
namespace {

namespace Step = StepKeyRules;

// Checks the key's timing and short-form rules as plain functions, without a key or a clock. The
// repeat times must agree with the waits between them.
TEST(StepKeyRulesTest, AHeldKeyRepeatsSlowlyThenFaster) {
  struct Case {
    std::size_t repeat;
    double at;
  };
  // Repeat 10 falls at 0.4 + 10 × 0.09 = 1.3; from there each wait is 0.045, so repeat 20 falls at
  // 1.75.
  const Case cases[] = {{0, 0.4}, {1, 0.49}, {9, 1.21}, {10, 1.3}, {11, 1.345}, {20, 1.75}};
  for (const Case& c : cases) EXPECT_NEAR(Step::repeatAt(c.repeat), c.at, 1e-12) << c.repeat;
  // Covers both speeds and the change between them at repeat 10.
  for (std::size_t k = 0; k < 30; ++k)
    EXPECT_NEAR(Step::repeatAt(k + 1) - Step::repeatAt(k), Step::waitAfter(k), 1e-12) << k;
}

TEST(StepKeyRulesTest, TheShortFormPicksItsGlyphAndSizesFromTheSymbolAndSize) {
  EXPECT_EQ(Step::iconForSymbol("minus"), MarvaneDesign::MVChallengeIcon::minus);
  EXPECT_EQ(Step::iconForSymbol("minus.circle"), MarvaneDesign::MVChallengeIcon::minus);
  EXPECT_EQ(Step::iconForSymbol("plus"), MarvaneDesign::MVChallengeIcon::plus);
  EXPECT_EQ(Step::iconForSymbol(""), MarvaneDesign::MVChallengeIcon::plus);
  // 44 and 48 stand on either side of the change, for the glyph and the ring alike.
  EXPECT_EQ(Step::iconSizeFor(44), 20);
  EXPECT_EQ(Step::iconSizeFor(48), 22);
  EXPECT_FALSE(Step::ringWhenOffFor(44));
  EXPECT_TRUE(Step::ringWhenOffFor(48));
}

}  // namespace
}  // namespace MarvaneChallengeCards
