// Cleaning typed and pasted codes, and the boxes' borders.

#include "agent/kit/design/code_field.hpp"

#include <gtest/gtest.h>

#include "agent/ui/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using Characters = MVCodeField::Characters;

TEST(CodeField, CleaningTypedAndPastedText) {
  struct Case {
    const char* text;
    int length;
    Characters characters;
    const char* expected;
  };
  // Some rows pin which part of a longer text wins. Cutting "use ab12cd today" to six characters
  // would give USEAB1, but the word of exactly six, AB12CD, is expected; of the two four-character
  // words XY12 and ZW34, the later is. Seven plain digits keep their first six. An accented letter
  // goes whole, in either encoding, rather than leaving its bare E behind.
  const Case cases[] = {
      {"42", 6, Characters::digits, "42"},
      {"Your code is 123-456.", 6, Characters::digits, "123456"},
      {"1234567", 6, Characters::digits, "123456"},
      {"use ab12cd today", 6, Characters::lettersAndDigits, "AB12CD"},
      {"ab-12", 6, Characters::lettersAndDigits, "AB12"},
      {"XY12 and ZW34", 4, Characters::lettersAndDigits, "ZW34"},
      {"\u0661\u0662\u0663 12", 6, Characters::digits, "12"},  // Arabic-Indic digits go
      {"caf\u00e9 1", 6, Characters::lettersAndDigits, "CAF1"},
      {"e\u0301ab", 6, Characters::lettersAndDigits, "AB"},  // e with a combining accent
      {"12\r\n34", 6, Characters::digits, "1234"},
      {"123456", 0, Characters::digits, ""},
      {"", 6, Characters::lettersAndDigits, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MVCodeField::clean(c.text, c.length, c.characters), c.expected) << c.text;
}

// Boxes count from zero, so the number of characters typed is the index of the next empty box: two
// characters give 2. A full code would give 6, past the end, and stays on 5. Without focus, or
// with no boxes, there is no active box.
TEST(CodeField, TheActiveBoxIsTheNextEmptyOneOrTheLast) {
  EXPECT_EQ(MVCodeField::activeBox("42", 6, true), 2);
  EXPECT_EQ(MVCodeField::activeBox("123456", 6, true), 5);
  EXPECT_EQ(MVCodeField::activeBox("", 6, true), 0);
  EXPECT_EQ(MVCodeField::activeBox("42", 6, false), std::nullopt);
  EXPECT_EQ(MVCodeField::activeBox("", 0, true), std::nullopt);
}

// Needs a box whose stroke has a solid colour, since both lookups are dereferenced directly.
std::string edgeHex(ui::Harness& h, int box) {
  return ui::solidColor(h.get(ui::Query::testId("box-" + std::to_string(box))).stroke()->paint)
      ->hex();
}
double edgeWidth(ui::Harness& h, int box) {
  return h.get(ui::Query::testId("box-" + std::to_string(box))).stroke()->style.lineWidth;
}

TEST(CodeField, BoxBordersFollowFocusAndFailure) {
  ui::testkit::Fixture f;
  ui::Harness focused(MVCodeField::boxes("42", 6, {.focused = true}), f.options({340, 200}));
  EXPECT_EQ(edgeHex(focused, 2), "#5640C2");
  EXPECT_EQ(edgeWidth(focused, 2), 2.5);
  EXPECT_EQ(edgeHex(focused, 1), "#DBD8E6");
  EXPECT_EQ(edgeWidth(focused, 1), 2);
  // Six boxes share 340 points with 8 between them: 50 each.
  EXPECT_EQ(focused.get(ui::Query::testId("box-1")).frame().width, 50);
  EXPECT_EQ(focused.get(ui::Query::testId("box-1")).frame().height, 56);
  // The drawn boxes must add no children to the accessibility tree.
  EXPECT_EQ(focused.accessibilityTree().children.size(), 0u);

  // Same code without focus: box 2, highlighted above, must fall back to the plain border.
  ui::Harness idle(MVCodeField::boxes("42", 6, {}), f.options({340, 200}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(edgeHex(idle, i), "#DBD8E6") << i;

  // Failure outranks focus: box 2 is the active one, yet it takes the failure colour like the
  // rest, and the filled and empty boxes alike get the wider line.
  ui::Harness failed(MVCodeField::boxes("42", 6, {.focused = true, .failed = true}),
                     f.options({340, 200}));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(edgeHex(failed, i), "#B42A31") << i;
    EXPECT_EQ(edgeWidth(failed, i), 2.5) << i;
  }

  // A length of zero must draw no box at all, not one empty box.
  ui::Harness none(MVCodeField::boxes("", 0, {}), f.options({340, 200}));
  EXPECT_EQ(none.count(ui::Query::testId("box-0")), 0u);
}

}  // namespace
}  // namespace MarvaneDesign
