#include "platform/text/characters.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform::text;

TEST(Characters, CategoriesOfScalars) {
  EXPECT_EQ(generalCategory(U'A'), GeneralCategory::uppercaseLetter);
  EXPECT_EQ(generalCategory(U'\u0301'), GeneralCategory::nonspacingMark);
  EXPECT_EQ(generalCategory(U'\u093E'), GeneralCategory::spacingMark);
  EXPECT_EQ(generalCategory(U'\u20DD'), GeneralCategory::enclosingMark);
  EXPECT_EQ(generalCategory(U'\u0663'), GeneralCategory::decimalNumber);
  EXPECT_EQ(generalCategory(U'\u3042'), GeneralCategory::otherLetter);
  EXPECT_EQ(generalCategory(U'!'), GeneralCategory::other);
  EXPECT_EQ(generalCategory(U'\t'), GeneralCategory::control);
  EXPECT_EQ(generalCategory(U'\u200D'), GeneralCategory::format);
  EXPECT_EQ(generalCategory(U'\u3000'), GeneralCategory::spaceSeparator);
  EXPECT_EQ(generalCategory(0x110000), GeneralCategory::other);
  EXPECT_TRUE(isAlphabetic(U'\u05D0'));
  EXPECT_FALSE(isAlphabetic(U'_'));
  EXPECT_TRUE(isNumeric(U'\u00BD'));
  EXPECT_FALSE(isNumeric(U'x'));
  EXPECT_TRUE(isMark(U'\u0301'));
}

TEST(Characters, ScalarsRoundTripAndRepairBadBytes) {
  EXPECT_EQ(scalars("a\u00E9\U0001F600"), (std::u32string{U'a', U'\u00E9', U'\U0001F600'}));
  EXPECT_EQ(fromScalars(U"a\u00E9\U0001F600"), "a\u00E9\U0001F600");
  EXPECT_EQ(scalars("\xFF"), std::u32string(1, U'\uFFFD'));
  EXPECT_EQ(firstScalar("\u00E9x"), U'\u00E9');
  EXPECT_EQ(firstScalar(""), U'\0');
}

TEST(Characters, TrimmingSpacesAndTabsKeepsLineBreaks) {
  EXPECT_EQ(trimmedSpacesAndTabs(" \t\u00A0\u3000x y\t "), "x y");
  EXPECT_EQ(trimmedSpacesAndTabs("\nx\n"), "\nx\n");
  EXPECT_EQ(trimmedSpacesAndTabs(" \t "), "");
}

TEST(Characters, FoldingIgnoresCaseAndDiacritics) {
  EXPECT_EQ(foldedForSearch("\u00C9lan"), "elan");
  EXPECT_EQ(foldedForSearch("E\u0301LAN"), "elan");
  EXPECT_EQ(foldedForSearch("Stra\u00DFe"), "strasse");
  EXPECT_EQ(foldedForSearch("\u0645\u0631\u062D\u0628\u0627"), "\u0645\u0631\u062D\u0628\u0627");
}

}  // namespace
