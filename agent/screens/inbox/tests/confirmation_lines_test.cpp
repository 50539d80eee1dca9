// The status line, the reply card and the note field: their inks and symbols, the read-out on
// each appearance only, the card's growth and full-width button, and the note's limit, growth
// and focus.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/note_field.hpp"
#include "agent/screens/inbox/reply_card.hpp"
#include "agent/screens/inbox/status_line.hpp"
#include "agent/screens/inbox/tests/inbox_test_reads.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using inbox_testing::strokeHex;
using ui::Query;

// Each test shows a view through the fixture, then reads the drawn result back from the harness by
// test id, text or label. State that changes between frames is owned by the test and reached by
// the view through pointers or a binding, so a test changes the value, sets the root again and
// calls `update` before it reads. The fixture gathers announcements from every harness shown in
// one test, so the expected counts cover all the views that test puts up.
struct ConfirmationLinesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

// Shows the status line while `shown` holds, with the caller's text.
struct StatusLineHost {
  // Points at the test's own variables, so they must outlive the harness; a rebuilt host then
  // reads whatever they hold at that moment.
  bool* shown;
  std::string* text;
  ui::View body(ui::Context&) const {
    // An empty view takes the status line out of the tree, so showing it again counts as a new
    // appearance.
    if (!*shown) return ui::EmptyView();
    return MVStatusLine{.text = *text, .systemImage = "xmark", .ink = MVColor::coralInk};
  }
};

TEST_F(ConfirmationLinesTest, TheStatusLineIsReadOutOnEachAppearanceOnly) {
  bool shown = true;
  std::string text = "Not quite";
  ui::Harness h = f.show(StatusLineHost{&shown, &text});
  // Replaces the root with a fresh host of the same type. The line has to be taken as the one
  // already on screen, or each rebuild would read it out again.
  const auto rebuild = [&] {
    h.host().setRoot(f.placed(StatusLineHost{&shown, &text}));
    h.update();
  };
  h.update();
  // Changed while the line is showing, so this must add no announcement; the new text is heard
  // only at the next appearance, which gives two in all.
  text = "Still not";
  rebuild();
  shown = false;
  rebuild();
  shown = true;
  rebuild();
  ASSERT_EQ(f.announcer.announced.size(), 2u);
  EXPECT_EQ(f.announcer.announced[0].first, "Not quite");
  EXPECT_EQ(f.announcer.announced[1].first, "Still not");
}

TEST_F(ConfirmationLinesTest, TheInkColoursBothTheSymbolAndTheTextWhichReadAsOne) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(
        ui::View(MVStatusLine{.text = "Done", .systemImage = "checkmark", .ink = MVColor::leafInk})
            .accessibilityIdentifier("line"),
        {.appearance = scheme});
    const std::string ink = MVColor::leafInk.resolve(scheme).hex();
    EXPECT_EQ(h.get(Query::text("Done")).textColor()->hex(), ink);
    // `get_if` gives null when the first drawn item is no symbol, so the assertion below has to
    // come before the colour is read.
    const auto* symbol =
        std::get_if<ui::SymbolItem>(&h.get(Query::testId("status-symbol")).drawn().at(0)->content);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->color.hex(), ink);
    // The label is the text alone: the symbol adds no words of its own.
    EXPECT_EQ(h.get(Query::testId("line")).element().label, "Done");
  }
}

TEST_F(ConfirmationLinesTest, AReplyCardGrowsWithItsTextKeepsItsSymbolAtTheTopAndSpeaks) {
  int pressed = 0;
  const auto card = [&pressed](std::string text) {
    return ui::View(MVReplyCard{.text = std::move(text),
                                .systemImage = "sparkles",
                                .action = "Go on",
                                .onAction = [&pressed] { ++pressed; }})
        .accessibilityIdentifier("card");
  };
  // Both cards get the same 300 of width, so the difference in height comes from the wrapped text
  // alone.
  ui::Harness one = f.show(card("Short."), {.size = {300, 600}});
  ui::Harness many = f.show(
      card("A reply long enough to wrap over several lines of the card, and then some more words."),
      {.size = {300, 600}});
  EXPECT_GT(many.get(Query::testId("card")).frame().height,
            one.get(Query::testId("card")).frame().height);
  // The symbol sits 1 below the card's 14 of padding, at the top of the first line.
  EXPECT_EQ(many.get(Query::testId("reply-symbol")).frame().y, 14 + 1);
  // The button spans the card inside its padding.
  EXPECT_EQ(many.get(Query::label("Go on")).frame().width, 300 - 28);
  many.tap(Query::label("Go on"));
  EXPECT_EQ(pressed, 1);
  // One announcement for each of the two cards, in the order they were shown; the tap adds none.
  ASSERT_EQ(f.announcer.announced.size(), 2u);
  EXPECT_EQ(f.announcer.announced[0].first, "Short.");
}

// `note` is the storage behind the field's binding: edits by the field land in it, and a test can
// write it directly as the owner would. The binding captures `this`, so the field must not outlive
// the fixture.
struct NoteFieldTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::string note;

  ui::View field(int longest) {
    return ui::View(MVNoteField{.text = ui::Binding<std::string>(
                                    [this] { return note; },
                                    [this](std::string v) { note = std::move(v); }),
                                .placeholder = "Why now?",
                                .label = "Your note",
                                .longest = longest})
        .accessibilityIdentifier("note");
  }
  ui::Harness show(int longest) { return f.show(field(longest), {.size = {320, 900}}); }
};

TEST_F(NoteFieldTest, TheNoteIsCutToItsLimitByCharactersAndANegativeLimitKeepsNothing) {
  // Lengths count what a reader sees as one character. The thumb and its skin tone are two code
  // points but one character, so a limit of 3 keeps "ab" and the whole emoji and drops only "c".
  struct Case {
    int longest;
    std::string pasted;
    std::string kept;
  } cases[] = {{200, std::string(250, 'n'), std::string(200, 'n')},
               {3, "ab\U0001F44D\U0001F3FDc", "ab\U0001F44D\U0001F3FD"},
               {0, "x", ""},
               {-5, "x", ""},
               {10, "short", "short"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longest);
    note.clear();
    ui::Harness h = show(c.longest);
    // Writes past the field, as an outside change would. The new root makes the field see the long
    // value, and the check on `note` itself shows that the cut is written back and not merely
    // drawn.
    note = c.pasted;
    h.host().setRoot(f.placed(field(c.longest)));
    h.update();
    EXPECT_EQ(note, c.kept);
  }
}

TEST_F(NoteFieldTest, ATapOnItsPaddingFocusesItAndTurnsTheEdgePurple) {
  ui::Harness h = show(200);
  EXPECT_EQ(strokeHex(h.get(Query::testId("note-field-edge"))), "#DBD8E6");
  // Inside the 16-point padding on the left, away from the text.
  const ui::Rect frame = h.get(Query::testId("note")).frame();
  ui::InputRouter& input = h.input();
  input.pointerDown({frame.x + 4, frame.y + 4}, 0);
  input.pointerUp({frame.x + 4, frame.y + 4}, 0.05);
  h.update();
  EXPECT_EQ(strokeHex(h.get(Query::testId("note-field-edge"))), "#A08CF3");
  // Typed text goes to the field that has focus, so its arrival in `note` proves the focus apart
  // from the edge colour.
  h.type("hi");
  EXPECT_EQ(note, "hi");
}

TEST_F(NoteFieldTest, ItShowsRoomForFiveLinesAndGrowsToTenBeforeScrolling) {
  const auto heightWith = [this](int lines) {
    note.clear();
    // The break goes before each line but the first, so the count is exact with no empty line at
    // the end. Twelve lines come to 85 characters, far below the limit of 1000, so nothing is cut.
    for (int i = 0; i < lines; ++i) note += (i ? "\nline " : "line ") + std::to_string(i);
    ui::Harness h = show(1000);
    return h.get(Query::testId("note")).frame().height;
  };
  const double one = heightWith(1);
  // A single line already takes the height of five.
  EXPECT_EQ(heightWith(5), one);
  const double ten = heightWith(10);
  EXPECT_GT(ten, one);
  EXPECT_EQ(heightWith(12), ten);
  // With the padding gone, ten lines are divided by the five that a single line reserves, which
  // gives 2.
  EXPECT_NEAR((ten - 28) / (one - 28), 2.0, 1e-9);  // less the 14 of padding above and below
}

}  // namespace
}  // namespace MarvaneInbox
