// The sentence with inline values: its markers, tokens, flow, spoken label and editors.

#include "agent/kit/wide/wide_sentence.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Kind = MVWideSentenceTokens::Kind;
using ui::Query;

// Each marker is one character, at U+E000 plus the value's index. The sentences below are built
// from these, so that a marker in the text always agrees with the position in the list of values.
const std::string m0 = MVWideSentenceMarker::value(0);
const std::string m1 = MVWideSentenceMarker::value(1);
const std::string m2 = MVWideSentenceMarker::value(2);

TEST(WideSentenceMarker, IndicesFrom0To255AndNoFurther) {
  EXPECT_EQ(m0, "\uE000");
  // Negative indices are clamped to 0, while those past 255 throw. The last valid marker is 0xE000
  // + 255 = U+E0FF.
  EXPECT_EQ(MVWideSentenceMarker::value(-4), m0);
  EXPECT_EQ(MVWideSentenceMarker::value(255), "\uE0FF");
  // Wrapping 256 onto value 0's marker would let one value stand for another.
  EXPECT_THROW(MVWideSentenceMarker::value(256), std::out_of_range);
  // 511 is 256 + 255, which would wrap onto the last valid marker just as 256 would onto the
  // first.
  EXPECT_THROW(MVWideSentenceMarker::value(511), std::out_of_range);
}

// A token's spaceBefore flag says whether white space stood before it in the text, and it is false
// for the first token even after leading blanks. A value splits the word around it, so "(", the
// value and ")" are three tokens with no space between them.
TEST(WideSentenceTokens, ParsingGluesValuesToTheirPunctuation) {
  struct Case {
    std::string name;
    std::string text;
    int count;
    std::vector<MVWideSentenceTokens> tokens;
  };
  // The count is the number of values there are. A marker at or past it is ordinary text and does
  // not split its word: with a count of 2, index 2 stays inside "a…b" while index 1 becomes a
  // value. A marker followed by a combining mark is also left as words.
  const std::vector<Case> cases{
      {"blank", " \t\n ", 1, {}},
      {"two words",
       "  Block   sites  ",
       0,
       {{Kind::ofWords("Block"), false}, {Kind::ofWords("sites"), true}}},
      {"leading marker",
       "  " + m0 + " on",
       1,
       {{Kind::ofValue(0), false}, {Kind::ofWords("on"), true}}},
      {"comma after",
       "at " + m0 + ", then",
       1,
       {{Kind::ofWords("at"), false},
        {Kind::ofValue(0), true},
        {Kind::ofWords(","), false},
        {Kind::ofWords("then"), true}}},
      {"parentheses",
       "(" + m0 + ")",
       1,
       {{Kind::ofWords("("), false}, {Kind::ofValue(0), false}, {Kind::ofWords(")"), false}}},
      {"marker past the count",
       "a" + m2 + "b " + m1,
       2,
       {{Kind::ofWords("a" + m2 + "b"), false}, {Kind::ofValue(1), true}}},
      {"marker with a combining mark", m0 + "\u0301x", 1, {{Kind::ofWords(m0 + "\u0301x"), false}}},
      {"two markers", m0 + m1, 2, {{Kind::ofValue(0), false}, {Kind::ofValue(1), false}}},
      {"newline", "a\nb", 0, {{Kind::ofWords("a"), false}, {Kind::ofWords("b"), true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = MVWideSentenceTokens::parse(c.text, c.count);
    // The sizes must agree before the loop, which indexes both lists by the parsed one.
    ASSERT_EQ(got.size(), c.tokens.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(got[i].kind == c.tokens[i].kind) << i;
      EXPECT_EQ(got[i].spaceBefore, c.tokens[i].spaceBefore) << i;
    }
  }
}

// Positions are sums of fractions such as 5.2 and 2.4, which binary floating point cannot hold
// exactly, so they are compared within a tiny tolerance.
void expectNear(const ui::Rect& got, const ui::Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.width, want.width, 1e-9);
  EXPECT_NEAR(got.height, want.height, 1e-9);
}

// Stands in for the caller's state that says which value is being edited. The binding's two
// functions capture this object's address, so it must outlive each sentence built from it and must
// not be moved meanwhile.
struct Editing {
  std::optional<std::string> id;
  ui::Binding<std::optional<std::string>> binding() {
    return {[this] { return id; }, [this](std::optional<std::string> v) { id = std::move(v); }};
  }
};

// Each value is given as its id, its shown text and its label. The id is what a click writes to
// the binding, and the label is what the tests look the value up by.
MVWideSentence sentence(Editing& editing, std::string text,
                        std::vector<MVWideSentence::Value> values) {
  return {.templateText = std::move(text),
          .values = std::move(values),
          .size = 20,
          .ink = MVColor::ink,
          .editing = editing.binding(),
          .editor = [](const std::string& id) { return ui::Text("editor " + id); }};
}

TEST(WideSentence, TheSpokenSentenceSubstitutesInOnePass) {
  Editing editing;
  // The first value's text contains the second value's marker. Replacing one value after another
  // would fill that marker in as well; a single pass leaves it alone. The percent signs in the
  // second value must not be read as a format either.
  MVWideSentence s = sentence(editing, "Stop " + m0 + " at " + m1 + " today",
                              {{"a", "value " + m1, "A"}, {"b", "50% of %@", "B"}});
  EXPECT_EQ(s.spokenSentence(), "Stop value " + m1 + " at 50% of %@ today");
  s.templateText = "A " + m0 + " B";
  s.values = {{"n", "3", "Number"}};
  EXPECT_EQ(s.spokenSentence(), "A 3 B");
}

TEST(WideSentence, GroupsWrapWholeAndShareTheirLinesBottom) {
  ui::testkit::ViewFixture f;
  Editing editing;
  // Character width is half the size: "a" 10, "(" 10, "30" 20, ")," 20, "b" 10.
  ui::Harness h = f.show(ui::View(sentence(editing, "a (" + m0 + "), b", {{"v", "30", "Limit"}})),
                         {.size = {66, 200}});
  h.update();
  // "a" takes 10, the space 5.2 and "(" 10, so "30" starts at 25.2. The group "(30)," ends at
  // 65.2, just inside the 66-point width.
  expectNear(h.get(Query::text("30")).frame(), {25.2, 0, 20, 25});
  expectNear(h.get(Query::text("),")).frame(), {45.2, 0, 20, 25});
  // After another space "b" would end at 80.4, so it wraps to the next line, which starts 2.4
  // below the 25-point first one.
  expectNear(h.get(Query::text("b")).frame(), {0, 27.4, 10, 25});
  const auto& root = h.get(Query::label("Limit")).element();
  EXPECT_TRUE(root.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(h.count(Query::label("a (30), b")), 1u);
}

TEST(WideSentence, AClickOpensTheValuesEditorAndDismissalOnlyClearsItsOwnId) {
  ui::testkit::Fixture f;
  Editing editing;
  ui::Harness h(ui::View(sentence(editing, "From " + m0 + " to " + m1,
                                  {{"from", "9", "Start"}, {"to", "17", "End"}})),
                f.options({400, 100}));
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
  // The tap only writes the value's id through the binding. The editor appears at the next update,
  // when the sentence reads that id back.
  h.tap(Query::label("Start"));
  EXPECT_EQ(editing.id, "from");
  h.update();
  auto shown = h.host().presentations();
  ASSERT_EQ(shown.size(), 1u);
  // The system dismisses the first editor after the caller moved on to the second.
  editing.id = "to";
  // This is the first editor's own binding. Writing false clears the id only while it still names
  // "from"; otherwise a late dismissal would close the editor just opened for "to".
  shown[0].isPresented.set(false);
  EXPECT_EQ(editing.id, "to");
  // Writing true changes nothing, so the presenting side can never open an editor by itself.
  shown[0].isPresented.set(true);
  EXPECT_EQ(editing.id, "to");
  editing.id = "from";
  shown[0].isPresented.set(false);
  EXPECT_EQ(editing.id, std::nullopt);
}

TEST(WideSentence, KeysReachEachValueAndValuesShowMarkersAndPercentsAsText) {
  ui::testkit::Fixture f;
  Editing editing;
  // The first value ends in a percent sign, and the second holds a marker and a format directive.
  // Both must come out unchanged on screen and in the spoken label.
  ui::Harness h(ui::View(sentence(editing, "Cap " + m0 + " at " + m1,
                                  {{"share", "50%", "Share"}, {"tag", m0 + "%d", "Tag"}})),
                f.options({600, 100}));
  h.update();
  EXPECT_EQ(h.count(Query::text("50%")), 1u);
  EXPECT_EQ(h.count(Query::text(m0 + "%d")), 1u);  // a marker in a value's text stays text
  EXPECT_EQ(h.count(Query::label("Cap 50% at " + m0 + "%d")), 1u);
  // Focus follows the order of the values, so the second Tab lands on "tag" and Return opens that
  // one.
  EXPECT_TRUE(h.key({.key = "Tab"}));
  EXPECT_TRUE(h.key({.key = "Tab"}));
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(editing.id, "tag");
  h.update();
  EXPECT_EQ(h.host().presentations().size(), 1u);
  // Clicking another value while an editor is open moves the id straight to it, with no dismissal
  // needed in between.
  h.click(Query::text("50%"));
  EXPECT_EQ(editing.id, "share");
}

TEST(WideSentence, ADuplicateIdOpensOneEditor) {
  ui::testkit::Fixture f;
  Editing editing;
  // The id is set before the first update, so the editor is open from the start. Both values match
  // it, yet only one may present, or two editors would share one binding.
  editing.id = "x";
  ui::Harness h(
      ui::View(sentence(editing, m0 + " and " + m1, {{"x", "1", "One"}, {"x", "2", "Two"}})),
      f.options({400, 100}));
  h.update();
  EXPECT_EQ(h.host().presentations().size(), 1u);
}

}  // namespace
}  // namespace MarvaneDesign
