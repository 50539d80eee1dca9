#include "agent/core/typed_word.hpp"

#include <gtest/gtest.h>

namespace MarvaneCore {
namespace {

TypedWordCheck check(const TypedWord& word, const char* typed,
                     std::optional<std::string> fallback = std::nullopt) {
  return word.check(typed, fallback);
}

TEST(TypedWord, LatinCaseAndAccentsAreIgnored) {
  const TypedWord cafe("Caf\u00E9");
  for (const char* typed : {"cafe", "CAF\u00C9", "ca f\u00E9!", "Cafe\u0301", "\u200Bcafe"}) {
    EXPECT_EQ(check(cafe, typed), (TypedWordCheck{4, 4, 1.0, false, true})) << typed;
  }
  EXPECT_EQ(check(cafe, "caf"), (TypedWordCheck{3, 4, 0.75, false, false}));
  EXPECT_EQ(check(cafe, "cax"), (TypedWordCheck{0, 4, 0, true, false}));
  EXPECT_EQ(check(cafe, ""), (TypedWordCheck{0, 4, 0, false, false}));
  EXPECT_EQ(check(cafe, " ?! "), (TypedWordCheck{0, 4, 0, false, false}));
  EXPECT_TRUE(cafe.mapsOneToOne());
}

TEST(TypedWord, PunctuationOnlyWordsNeverMatch) {
  const TypedWord dots("...");
  EXPECT_TRUE(dots.target.empty());
  EXPECT_EQ(check(dots, "..."), TypedWordCheck::empty);
  EXPECT_EQ(check(dots, "x"), TypedWordCheck::empty);
  EXPECT_FALSE(dots.mapsOneToOne());
}

TEST(TypedWord, AlternativeSpellings) {
  const TypedWord colour("colour", "color");
  EXPECT_EQ(check(colour, "colo"), (TypedWordCheck{4, 6, 4.0 / 6, false, false}));
  const TypedWord grey("grey", "gray");
  EXPECT_EQ(check(grey, "gra"), (TypedWordCheck{0, 4, 0.75, false, false}));
  EXPECT_EQ(check(grey, "gray"), (TypedWordCheck{4, 4, 1.0, false, true}));
  EXPECT_FALSE(TypedWord("Grey", "GREY").altTarget);
  EXPECT_FALSE(TypedWord("Grey", "--").altTarget);
}

TEST(TypedWord, Fallbacks) {
  const TypedWord grey("grey", "gray");
  EXPECT_EQ(check(grey, "gx", "gr"), (TypedWordCheck{2, 4, 0.5, false, false}));
  EXPECT_EQ(check(grey, "gx", "gra"), (TypedWordCheck{0, 4, 0, false, false}));
  EXPECT_EQ(check(grey, "gx", "gx"), (TypedWordCheck{0, 4, 0, true, false}));
  EXPECT_EQ(check(grey, "gx", ""), (TypedWordCheck{0, 4, 0, false, false}));
  EXPECT_EQ(check(grey, "gx"), (TypedWordCheck{0, 4, 0, true, false}));
}

TEST(TypedWord, ScriptVariants) {
  struct Case {
    const char* word;
    const char* typed;
    bool done;
  };
  const Case cases[] = {
      {"\u30AB\u30BF\u30AB\u30CA", "\u304B\u305F\u304B\u306A", true},  // katakana / hiragana
      {"\u3072\u3089\u304C\u306A", "\u30D2\u30E9\u30AC\u30CA", true},
      {"\u30AC", "\u304B\u3099", true},                                      // combining dakuten
      {"\u0131s\u0131k", "isik", true},                                      // dotless i
      {"\u0130stanbul", "istanbul", true},                                   // dotted capital I
      {"\u0643\u064E\u062A\u064E\u0628\u064E", "\u0643\u062A\u0628", true},  // Arabic vowels
      {"\u0921\u093C", "\u0921", true},                                      // nukta
      {"\u0939\u0901\u0938", "\u0939\u0902\u0938", true},                    // candrabindu
      {"\u0D05\u0D35\u0D7B", "\u0D05\u0D35\u0D28\u0D4D\u200D", true},        // chillu
      {"\u0645\u0631\u062D\u0628\u0627", "\u0645\u0631\u062D\u0628\u0627\u061F", true},
      {"\u0928\u092E\u0938\u094D\u0924\u0947", "\u0928\u092E\u0938\u0924\u0947", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check(TypedWord(c.word), c.typed).done, c.done) << c.word;
}

TEST(TypedWord, MarksAfterOtherLettersCount) {
  const TypedWord greek("\u03AC\u03B1");  // alpha with tonos, alpha
  const auto first = check(greek, "\u03B1");
  EXPECT_FALSE(first.wrong);
  EXPECT_FALSE(first.done);
  EXPECT_TRUE(check(greek, "\u03B1\u03B1").wrong);
  EXPECT_TRUE(check(greek, "\u03AC\u03B1").done);
}

TEST(TypedWord, DecomposedWordsDoNotCountCharacters) {
  const TypedWord decomposed("e\u0301te");
  EXPECT_FALSE(decomposed.mapsOneToOne());
  const auto partial = check(decomposed, "et");
  EXPECT_EQ(partial.matched, 0);
  EXPECT_EQ(partial.total, 3);
  EXPECT_DOUBLE_EQ(partial.fraction, 2.0 / 3);
  EXPECT_EQ(check(decomposed, "\u00E9t\u00E9"), (TypedWordCheck{3, 3, 1.0, false, true}));
  EXPECT_EQ(check(decomposed, "ex"), (TypedWordCheck{0, 3, 0, true, false}));
}

TEST(TypedWord, EmojiAndDirectionMarksAreIgnored) {
  const TypedWord word("\u05E9\u05DC\u05D5\u05DD");
  EXPECT_TRUE(check(word, "\u200F\u05E9\u05DC\u05D5\u05DD \U0001F44B").done);
  EXPECT_EQ(check(word, "\u05E9\u05DC").matched, 2);
}

}  // namespace
}  // namespace MarvaneCore
