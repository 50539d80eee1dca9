// Cleaning typed and pasted codes, the boxes' borders, and the field at work: typing,
// pasting, completing, failing, focus by tap and on appearing.

#include "agent/kit/design/controls/code_field.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {
namespace {

using Characters = MVCodeField::Characters;

// In digit mode everything else is dropped and the rest is joined and cut to length, so "123-456"
// becomes "123456". In letter mode a word of exactly the wanted length is picked out of the
// sentence, and the later of two such words is taken: "ZW34", not "XY12". Where no word fits, the
// pieces are joined: "ab-12" gives "AB12". An e followed by a combining accent is dropped whole,
// not reduced to a plain e.
TEST(CodeField, CleaningTypedAndPastedText) {
  struct Case {
    const char* text;
    int length;
    Characters characters;
    const char* expected;
  };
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

// Boxes count from 0, so the number of characters is also the index of the next empty box: "42"
// gives 2. A full code would give 6, one past the end, and is held at 5. Without focus, or without
// boxes, no box is active.
TEST(CodeField, TheActiveBoxIsTheNextEmptyOneOrTheLast) {
  EXPECT_EQ(MVCodeField::activeBox("42", 6, true), 2);
  EXPECT_EQ(MVCodeField::activeBox("123456", 6, true), 5);
  EXPECT_EQ(MVCodeField::activeBox("", 6, true), 0);
  EXPECT_EQ(MVCodeField::activeBox("42", 6, false), std::nullopt);
  EXPECT_EQ(MVCodeField::activeBox("", 0, true), std::nullopt);
}

// Border colour of a box, counted from 0. The box must exist and have a solid stroke, since
// nothing is checked before the dereference.
std::string edgeHex(ui::Harness& h, int box) {
  return ui::solidColor(h.get(ui::Query::testId("box-" + std::to_string(box))).stroke()->paint)
      ->hex();
}
double edgeWidth(ui::Harness& h, int box) {
  return h.get(ui::Query::testId("box-" + std::to_string(box))).stroke()->style.lineWidth;
}

// Draws the boxes alone, without the text field, so focus and failure are plain arguments here.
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
  EXPECT_EQ(focused.accessibilityTree().children.size(), 0u);

  ui::Harness idle(MVCodeField::boxes("42", 6, {}), f.options({340, 200}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(edgeHex(idle, i), "#DBD8E6") << i;

  // Failure outranks focus: all six boxes get the coral colour and the thick 2.5 edge, so the
  // active one no longer stands out.
  ui::Harness failed(MVCodeField::boxes("42", 6, {.focused = true, .failed = true}),
                     f.options({340, 200}));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(edgeHex(failed, i), "#B42A31") << i;
    EXPECT_EQ(edgeWidth(failed, i), 2.5) << i;
  }

  ui::Harness none(MVCodeField::boxes("", 0, {}), f.options({340, 200}));
  EXPECT_EQ(none.count(ui::Query::testId("box-0")), 0u);
}

// A caller owning the code, showing it, able to clear it, and keeping every report.
struct CodeOwner {
  // The harness gets a copy of the owner, and the shared pointer keeps both copies on one list.
  // Each newly made owner starts with a list of its own.
  std::shared_ptr<std::vector<std::string>> reports = std::make_shared<std::vector<std::string>>();
  int length = 6;
  Characters characters = Characters::digits;
  bool failed = false;
  bool takesFocus = false;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kCode{"code"};
    auto code = ctx.state(kCode, "");
    // The callback holds this copy of the pointer, so it does not depend on the owner value that
    // body was called on.
    auto r = reports;
    // Padding of 10 in a 360-point frame leaves the field 340 wide. The text below it shows the
    // owner's state, which tells a test that an edit came through the binding and not just into
    // the field.
    return ui::VStack({.spacing = 0},
                      {MVCodeField{code.binding(), length, characters, failed, takesFocus,
                                   [r](const std::string& c) { r->push_back(c); }},
                       ui::Text("code " + code.get()),
                       ui::Button("Clear", [code] { code.set(""); }), ui::Spacer()})
        .padding(10)
        .frame(360, 300);
  }
};

// The fixture's recorders are declared before the harness and so are destroyed after it.
struct CodeFieldAtWork : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> h;
  std::shared_ptr<std::vector<std::string>> reports;

  // May be called again within a test: it replaces the harness and points reports at the new
  // owner's list, which starts empty.
  void show(CodeOwner owner) {
    reports = owner.reports;
    h = std::make_unique<ui::Harness>(owner, f.options({360, 300}));
  }
  // Reads the value from the field's accessibility element, not from the owner's state.
  std::string code() { return h->get(ui::Query::kind("textField")).element().value; }
  // Goes through the harness's pasteboard and Command-V, so the field must have the focus first.
  void paste(const std::string& text) {
    h->pasteboard().writeString(text);
    h->key({.key = "v", .command = true});
  }
};

TEST_F(CodeFieldAtWork, TypingFillsTheBoxesAndTheNextBoxIsActiveWhileFocused) {
  show({});
  for (int i = 0; i < 6; ++i) EXPECT_EQ(edgeWidth(*h, i), 2) << i;  // no focus, no active box
  // The box clicked does not matter: the code is empty, so box 0 becomes the active one.
  h->click(ui::Query::testId("box-3"));
  EXPECT_EQ(edgeHex(*h, 0), "#5640C2");
  h->type("4");
  h->type("2");
  EXPECT_EQ(code(), "42");
  EXPECT_TRUE(h->find(ui::Query::text("code 42")));
  // The second box shows the 2.
  EXPECT_EQ(h->get(ui::Query::text("2")).frame().midX(),
            h->get(ui::Query::testId("box-1")).frame().midX());
  EXPECT_EQ(edgeHex(*h, 2), "#5640C2");
  EXPECT_EQ(edgeWidth(*h, 2), 2.5);
  EXPECT_EQ(edgeWidth(*h, 1), 2);
  // Two digits of six are not a whole code, so nothing is reported yet.
  EXPECT_TRUE(reports->empty());

  // Losing the focus takes the active border away although the code is still "42".
  h->input().endEditing();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(edgeWidth(*h, i), 2) << i;
}

TEST_F(CodeFieldAtWork, APastedMessageLeavesItsCodeAndReportsItOnceThenASeventhDigitIsCutOff) {
  show({});
  h->click(ui::Query::testId("box-0"));
  paste("Your code is 123-456.");
  EXPECT_EQ(code(), "123456");
  EXPECT_EQ(*reports, std::vector<std::string>{"123456"});
  EXPECT_EQ(edgeHex(*h, 5), "#5640C2");  // full: the last box is the active one

  // The seventh digit is cut off and the code stays as it was, yet the full code is reported a
  // second time. A caller has to cope with the same code arriving twice.
  h->type("7");
  EXPECT_EQ(code(), "123456");
  EXPECT_EQ(*reports, (std::vector<std::string>{"123456", "123456"}));

  // The caller clears the code after a failure: nothing is reported.
  h->tap(ui::Query::label("Clear"));
  EXPECT_EQ(code(), "");
  // The owner changed the code through its state, not by an edit in the field, so the list still
  // has its two entries.
  EXPECT_EQ(reports->size(), 2u);
}

// Checks the cleaning rules through a real paste, and that a report comes only with a code of full
// length: "AB12" fills four of six boxes and stays unreported.
TEST_F(CodeFieldAtWork, LetterCodesComeOutOfPastedTextUpperCased) {
  struct Case {
    int length;
    const char* pasted;
    const char* code;
    bool reported;
  };
  const Case cases[] = {
      {6, "use ab12cd today", "AB12CD", true},
      {6, "ab-12", "AB12", false},
      {4, "XY12 and ZW34", "ZW34", true},
      {6, "caf\u00e9 \u0661\u0662 9", "CAF9", false},
  };
  for (const auto& c : cases) {
    // A new field and list for each case, so an earlier paste cannot add to the reports.
    show({.length = c.length, .characters = Characters::lettersAndDigits});
    h->click(ui::Query::testId("box-0"));
    paste(c.pasted);
    EXPECT_EQ(code(), c.code) << c.pasted;
    EXPECT_EQ(*reports, c.reported ? std::vector<std::string>{c.code} : std::vector<std::string>{})
        << c.pasted;
  }
}

TEST_F(CodeFieldAtWork, CharactersOutsideASCIIAreDroppedAsTyped) {
  show({});
  h->click(ui::Query::testId("box-0"));
  // Of the four characters only the plain 1 is kept.
  h->type("\u0661\u00e91\uFF12");  // an Arabic-Indic one, an e with an accent, a wide two
  EXPECT_EQ(code(), "1");
  EXPECT_TRUE(reports->empty());
}

TEST_F(CodeFieldAtWork, AFailedFieldBordersEveryBoxInCoralYetStillTakesACode) {
  show({.failed = true});
  for (int i = 0; i < 6; ++i) EXPECT_EQ(edgeHex(*h, i), "#B42A31") << i;
  h->click(ui::Query::testId("box-0"));
  // Five digits make the last box the active one, the box whose border would otherwise change
  // colour.
  h->type("12345");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(edgeHex(*h, i), "#B42A31") << i;  // the active box too
    EXPECT_EQ(edgeWidth(*h, i), 2.5) << i;
  }
  // The failed flag affects the look only: the sixth digit still completes and reports the code.
  h->type("6");
  EXPECT_EQ(*reports, std::vector<std::string>{"123456"});
}

TEST_F(CodeFieldAtWork, AClickOnABoxReachesTheHiddenFieldBelowAndFocusesIt) {
  show({});
  EXPECT_FALSE(h->input().focused());
  EXPECT_FALSE(h->find(ui::Query::testId("caret")));
  h->click(ui::Query::testId("box-4"));  // the boxes pass pointers through to the field
  EXPECT_TRUE(h->input().focused());
  EXPECT_TRUE(h->find(ui::Query::testId("caret")));  // the hidden field has the focus
  EXPECT_EQ(edgeHex(*h, 0), "#5640C2");
  // A tap as assistive technologies and the harness make it, on the row's gesture.
  show({});
  // This route does not need the pointer to pass through the boxes.
  h->tap(ui::Query::testId("box-2"));
  EXPECT_TRUE(h->find(ui::Query::testId("caret")));
}

// Typing works without a click first, which shows that the focus is real and not just drawn on box
// 0.
TEST_F(CodeFieldAtWork, TakingFocusOnAppearingNeedsNoTap) {
  show({.takesFocus = true});
  EXPECT_EQ(edgeHex(*h, 0), "#5640C2");
  h->type("9");
  EXPECT_EQ(code(), "9");
}

// The visible digits are drawn by the boxes, so the real field must stay in place for input and
// assistive technologies without showing a second copy of the text or a caret.
TEST_F(CodeFieldAtWork, TheHiddenFieldIsNamedCodeHoldsAOneTimeCodeAndIsAlmostInvisible) {
  show({});
  const ui::AccessibilityElement& e = h->get(ui::Query::label("Code")).element();
  EXPECT_TRUE(e.hasTrait(ui::AccessibilityTrait::textField));
  EXPECT_EQ(e.contentType, ui::TextContentType::oneTimeCode);
  EXPECT_NEAR(h->get(ui::Query::testId("code-input")).opacity(), 0.02, 1e-12);
  // Its text and caret are clear.
  h->click(ui::Query::testId("box-0"));
  h->type("5");
  EXPECT_EQ(h->get(ui::Query::kind("textField")).textColor()->alpha, 0);
  EXPECT_EQ(h->get(ui::Query::testId("caret")).fillColor()->alpha, 0);
  // The boxes are hidden from assistive technologies: the field is the one element
  // besides the caller's text and button.
  EXPECT_EQ(h->count(ui::Query::label("5")), 0u);
}

// Length 0 is allowed: the row is empty but the named field remains.
TEST_F(CodeFieldAtWork, NoLengthDrawsNoBoxes) {
  show({.length = 0});
  EXPECT_EQ(h->count(ui::Query::testId("box-0")), 0u);
  EXPECT_TRUE(h->find(ui::Query::label("Code")));
}

}  // namespace
}  // namespace MarvaneDesign
