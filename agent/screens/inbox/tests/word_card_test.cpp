// The word card, the type field and the rail: the green letters by user-perceived characters,
// the card's lip and badge, the field's border, its cut to 40 characters, Return and the
// delayed focus, and the rail's fill.

#include "agent/screens/inbox/word_card.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/tests/inbox_test_reads.hpp"
#include "agent/screens/inbox/type_field.hpp"
#include "agent/screens/inbox/type_rail.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using inbox_testing::strokeHex;
using ui::Query;

// The word's runs as drawn: each run's text and colour.
std::vector<std::pair<std::string, std::string>> runsOf(ui::Harness& h, const std::string& word) {
  // Walks items, lines and runs in the order they are drawn, so a test can compare the whole
  // vector at once. Drawn items that are not text are passed over, and a run without a colour
  // gives an empty string, which matches no expected hex.
  std::vector<std::pair<std::string, std::string>> runs;
  for (const ui::DisplayItem* item : h.get(Query::text(word)).drawn())
    if (const auto* text = std::get_if<ui::TextItem>(&item->content))
      for (const ui::TextLine& line : text->lines)
        for (const ui::TextRun& r : line.runs)
          runs.emplace_back(line.text.substr(r.start, r.length), r.color ? r.color->hex() : "");
  return runs;
}

// Calls the static count directly, with no view shown. The table covers a count below zero, one
// past the end of the word, and done, which gives the whole word even with nothing typed.
TEST(WordCardLetters, TheGreenLettersCountUserPerceivedCharactersWithinTheWord) {
  // The smallest int guards the sign check: cast to an unsigned size before that check, it would
  // become huge and turn all of CALM green. The accented word is five code points but four
  // letters, so typing 9 stops at 4; the flag is two code points counted as one.
  struct Case {
    std::string word;
    int typed;
    bool done;
    std::size_t green;
  } cases[] = {
      {"CALM", 3, false, 3},
      {"CALM", -2, false, 0},
      {"CALM", 10, false, 4},
      {"CALM", 0, true, 4},
      {"CALM", std::numeric_limits<int>::min(), false, 0},
      {"Cafe\u0301", 4, false, 4},  // e and its accent are one letter
      {"Cafe\u0301", 9, false, 4},
      {"\U0001F1E9\U0001F1EA!", 1, false, 1},
      {"", 3, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVWordCard::greenLetters(c.word, c.typed, c.done), c.green)
        << c.word << " " << c.typed;
}

// GoogleTest builds a new fixture object for each test, so no view or clock state passes from one
// test to the next.
struct WordCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST_F(WordCardTest, TypedLettersAreLeafInkAndTheRestInkInBothAppearances) {
  // The expected colours are resolved from the tokens for the same scheme as the view, so the test
  // checks which token is used, not its value. With 3 of 4 letters typed, the word splits into CAL
  // and M.
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    ui::Harness h = f.show(MVWordCard{.overline = "TYPE", .word = "CALM", .typed = 3},
                           {.size = {320, 300}, .appearance = scheme});
    const auto leaf = MVColor::leafInk.resolve(scheme).hex();
    const auto ink = MVColor::ink.resolve(scheme).hex();
    EXPECT_EQ(runsOf(h, "CALM"),
              (std::vector<std::pair<std::string, std::string>>{{"CAL", leaf}, {"M", ink}}));
    // Three typed letters do not make the card done: only the done flag brings the badge and
    // changes the border.
    EXPECT_EQ(h.count(Query::testId("word-done-badge")), 0u);
    EXPECT_EQ(strokeHex(h.get(Query::testId("word-card-face"))),
              MVColor::line.resolve(scheme).hex());
  }
}

TEST_F(WordCardTest, DoneColoursEveryLetterTurnsTheEdgeGreenAndBringsTheBadge) {
  // typed stays 0 here, so the green letters can come only from done. The one expected run also
  // shows that an empty remainder adds no run of its own.
  ui::Harness h = f.show(MVWordCard{.overline = "TYPE", .word = "CALM", .typed = 0, .done = true},
                         {.size = {320, 300}});
  const auto leaf = MVColor::leafInk.resolve(ui::ColorScheme::light).hex();
  EXPECT_EQ(runsOf(h, "CALM"), (std::vector<std::pair<std::string, std::string>>{{"CALM", leaf}}));
  EXPECT_EQ(strokeHex(h.get(Query::testId("word-card-face"))), "#7DB82F");
  const ui::Rect badge = h.get(Query::testId("word-done-badge")).frame();
  EXPECT_EQ(badge.size(), (ui::Size{34, 34}));
  // Over the top trailing corner, moved 8 right and 12 up.
  EXPECT_EQ(h.get(Query::testId("word-done-badge")).drawTransform().tx, 8);
  // Its first drawing is the lip, 3 below the face.
  EXPECT_EQ(h.get(Query::testId("word-done-badge")).drawTransform().ty, -12 + 3);
  // The frame ends at the card's edge, 320, although the drawing is moved 8 to the right: the
  // offset shifts what is drawn and leaves the laid-out frame where it was.
  EXPECT_EQ(badge.maxX(), 320);
}

TEST_F(WordCardTest, TheAlternativeIsAThirdRowAndTheCardReadsAsOne) {
  // The label is read from the identified card as a whole, so it must hold the rows in their order
  // from top to bottom, joined by commas, with the third present only when alt is set.
  for (const bool withAlt : {false, true}) {
    SCOPED_TRACE(withAlt);
    MVWordCard card{.overline = "TYPE", .word = "CALM", .typed = 1};
    if (withAlt) card.alt = "calme";
    ui::Harness h = f.show(ui::View(card).accessibilityIdentifier("card"), {.size = {320, 300}});
    EXPECT_EQ(h.count(Query::text("calme")), withAlt ? 1u : 0u);
    EXPECT_EQ(h.get(Query::testId("card")).element().label,
              withAlt ? "TYPE, CALM, calme" : "TYPE, CALM");
    if (withAlt) {
      EXPECT_EQ(h.get(Query::text("calme")).textColor()->hex(),
                MVColor::text3.resolve(ui::ColorScheme::light).hex());
    }
  }
}

TEST(TypeFieldEdge, DoneWinsOverWrongAndFocusOrTextMakesItActive) {
  // The binding reads this variable at each get, so assigning it in the loop is enough to change
  // what the field holds. The setter drops its value, because edge only reads.
  std::string text;
  const auto field = [&text](bool wrong, bool done) {
    return MVTypeField{
        .text = ui::Binding<std::string>([&text] { return text; }, [](std::string) {}),
        .committed = ui::Binding<std::optional<std::string>>::constant(std::nullopt),
        .placeholder = "",
        .label = "",
        .wrong = wrong,
        .done = done};
  };
  // Each row removes the stronger reason of the one before: done beats wrong, wrong beats both
  // focus and text, and then text alone or focus alone is enough for the active colour. The hexes
  // are those of the light scheme.
  struct Case {
    bool wrong, done, focused;
    std::string text;
    std::string hex;
  } cases[] = {{true, true, false, "", "#7DB82F"},
               {true, false, true, "ab", "#FF5A5F"},
               {false, false, false, "", "#DBD8E6"},
               {false, false, false, "ab", "#A08CF3"},
               {false, false, true, "", "#A08CF3"}};
  for (const Case& c : cases) {
    text = c.text;
    const auto edge = MVTypeField::edge(field(c.wrong, c.done), c.focused);
    EXPECT_EQ(MVTypeField::edgeColor(edge).resolve(ui::ColorScheme::light).hex(), c.hex)
        << c.wrong << c.done << c.focused << c.text;
  }
}

// The host points to the test and the test builds the host, so one must be declared ahead. The
// host's body is defined below both, where the test's members are known.
struct TypeFieldTest;

// Keeps the field's text and the caller's copy in state, as a screen does, and lets the test
// read and write them.
struct TypeFieldHost {
  // Not owned: the test must outlive the shown view, since body and onDone write through this
  // pointer.
  TypeFieldTest* test;
  std::optional<double> focusAfter;
  ui::View body(ui::Context& ctx) const;
};

struct TypeFieldTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Both bindings are empty until the host's body has run, so a test must call show before it
  // reads or sets them.
  std::optional<ui::Binding<std::string>> text;
  std::optional<ui::Binding<std::optional<std::string>>> committed;
  int dones = 0;

  ui::Harness show(std::optional<double> focusAfter = std::nullopt, double width = 320) {
    return f.show(ui::View(TypeFieldHost{this, focusAfter}).accessibilityIdentifier("field"),
                  {.size = {width, 200}});
  }
  // Reads the state behind the field, not the drawn text, so the grey prompt never counts as
  // typed.
  std::string typed() const { return text->get(); }
  static Query editor() { return Query::kind("textEditor"); }
};

ui::View TypeFieldHost::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::string> kText{"text"};
  static constexpr ui::StateKey<std::optional<std::string>> kCommitted{"committed"};
  auto text = ctx.state(kText, "");
  auto committed = ctx.state(kCommitted, std::nullopt);
  // These lead to the same state the field uses, so a set from the test reaches the field as a
  // change made by its caller, with no key pressed.
  test->text = text.binding();
  test->committed = committed.binding();
  // A local copy of the pointer lets the callback capture it alone, without `this`, so it does not
  // depend on how long this host value lives.
  TypeFieldTest* t = test;
  return MVTypeField{.text = text.binding(),
                     .committed = committed.binding(),
                     .placeholder = "Type it here",
                     .label = "Your words",
                     .focusAfter = focusAfter,
                     .onDone = [t] { ++t->dones; }};
}

TEST_F(TypeFieldTest, ItFillsTheWidthAtLeastSixtyHighWithTheCentredPromptInGrey) {
  for (const double width : {320.0, 220.0}) {
    // Two widths show that the field follows the space offered. Its side padding lies inside the
    // frame, so the frame equals the full width and the prompt's middle stays at half of it.
    ui::Harness h = show(std::nullopt, width);
    const ui::Rect frame = h.get(Query::testId("field")).frame();
    EXPECT_EQ(frame.width, width);
    EXPECT_GE(frame.height, 60);
    const ui::Found prompt = h.get(editor());
    EXPECT_EQ(prompt.linesShown(), (std::vector<std::string>{"Type it here"}));
    EXPECT_EQ(prompt.textColor()->hex(), "#8E8A9C");
    EXPECT_NEAR(prompt.frame().midX(), width / 2, 0.5);
    EXPECT_EQ(strokeHex(h.get(Query::testId("type-field-edge"))), "#DBD8E6");
  }
}

TEST_F(TypeFieldTest, APasteOfFortyFiveKeepsFortyAndTheCallerHearsTheCut) {
  ui::Harness h = show();
  // The click gives the editor the focus, without which the paste shortcut would not reach it.
  h.click(editor());
  h.pasteboard().writeString(std::string(45, 'a'));
  h.key({.key = "v", .command = true});
  h.update();
  EXPECT_EQ(typed(), std::string(40, 'a'));
  EXPECT_EQ(committed->get(), std::string(40, 'a'));
  // Every change reaches the caller, typed or not; clusters are never split.
  text->set(std::string(39, 'a') + "e\u0301x");
  // 39 letters and the accented e make 40 characters in 42 bytes, so the x is the 41st and goes. A
  // cut by bytes or code points would have lost part of the e.
  h.update();
  EXPECT_EQ(typed(), std::string(39, 'a') + "e\u0301");
  EXPECT_EQ(committed->get(), typed());
  // Within the limit the text is left as it is, and the caller still hears it.
  text->set("calm");
  h.update();
  EXPECT_EQ(typed(), "calm");
  EXPECT_EQ(committed->get(), "calm");
}

TEST_F(TypeFieldTest, ReturnRunsOnDoneOnceAndLeavesTheText) {
  ui::Harness h = show();
  h.click(editor());
  h.type("calm");
  h.key({.key = "Return"});
  // Return is taken as a command, so it adds no line break to the text. The border stays in the
  // active colour because onDone only reports; the caller alone sets done.
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(typed(), "calm");
  EXPECT_EQ(committed->get(), "calm");
  EXPECT_EQ(strokeHex(h.get(Query::testId("type-field-edge"))), "#A08CF3");
}

TEST_F(TypeFieldTest, TheFieldTakesTheFocusByItselfOnlyAfterItsWait) {
  // A wait of 0.6 is still running at 0.5 and over at 0.65. NaN never focuses, even after 10
  // seconds, while -1 counts as no wait, so 0.01 is enough.
  struct Case {
    std::optional<double> after;
    double waited;
    bool focused;
  } cases[] = {{std::nullopt, 10, false},
               {0.6, 0.5, false},
               {0.6, 0.65, true},
               {std::nan(""), 10, false},
               {-1, 0.01, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waited);
    ui::Harness h = show(c.after);
    // Moves the fixture's clock, so no real time passes. The update comes before the typing so
    // that a focus just taken is in place; the letter arrives only if the field has it.
    f.clock.advance(c.waited);
    h.update();
    h.type("x");
    EXPECT_EQ(typed(), c.focused ? "x" : "");
  }
}

// NaN needs its own row because it compares unequal to everything, so a clamp alone would let it
// through. Infinity is clamped to a full track.
TEST(TypeRailFill, TheFillIsKeptWithinTheTrack) {
  struct Case {
    double fraction, share;
  } cases[] = {{0.5, 0.5},
               {1.5, 1},
               {-0.2, 0},
               {std::nan(""), 0},
               {std::numeric_limits<double>::infinity(), 1}};
  for (const Case& c : cases) EXPECT_EQ(MVTypeRail::filled(c.fraction), c.share) << c.fraction;
}

TEST_F(WordCardTest, TheRailDrawsItsShareFromTheLeadingEdge) {
  for (const auto dir : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    // A quarter of 200 is 50. From left to right the fill starts at 0; from right to left it must
    // end at 200, so it starts at 150. The height stays 10 although 100 is offered.
    ui::Harness h = f.show(ui::View(MVTypeRail{.fraction = 0.25}).accessibilityIdentifier("rail"),
                           {.size = {200, 100}, .direction = dir});
    EXPECT_EQ(h.get(Query::testId("rail")).frame().height, 10);
    const ui::Rect fill = h.get(Query::testId("rail-fill")).frame();
    EXPECT_EQ(fill.width, 50);
    EXPECT_EQ(fill.x, dir == ui::LayoutDirection::leftToRight ? 0 : 150);
    EXPECT_EQ(h.get(Query::testId("rail-fill")).fillColor()->hex(), "#7DB82F");
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

}  // namespace
}  // namespace MarvaneInbox
