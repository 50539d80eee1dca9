// The desktop composer: when a text may be sent (by the button and by Return), the counter
// and the warning outline past the limit, blank lines folding, the keys, focus on request,
// the caller's clear while an input method composes, drops, and the still drawing.

#include "agent/screens/chat_feed/composer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/chat_feed/composer_rules.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

namespace MVColor = MarvaneDesign::MVColor;

std::string composerRepeated(const std::string& piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// Checks the rules without drawing a view. A text is ready when it has something other than white
// space and is not past 1000 characters; the no-break space counts as white space too. The counter
// stays empty up to and at the limit, and is filled from 1001 on.
TEST(ComposerRules, ReadinessAndTheCounter) {
  struct Case {
    const char* name;
    std::string text;
    bool ready, over;
    std::string counter;
  };
  const Case cases[] = {
      {"empty", "", false, false, ""},
      {"only white space and breaks", "  \n\t \u00a0\n", false, false, ""},
      {"words", "  hi\n", true, false, ""},
      {"exactly the limit", composerRepeated("a", 1000), true, false, ""},
      {"one past it", composerRepeated("a", 1001), false, true, "1001/1000"},
      // Counted as a reader sees them: 1000 accented letters of two code points each.
      {"a thousand clusters", composerRepeated("e\u0301", 1000), true, false, ""},
      {"past it by clusters", composerRepeated("e\u0301", 1204), false, true, "1204/1000"},
  };
  for (const Case& c : cases) {
    // Puts the case's name into a failure message, as the checks below are the same lines for
    // every case.
    SCOPED_TRACE(c.name);
    const auto facts = MVWideComposerText::of(c.text);
    EXPECT_EQ(facts.ready, c.ready);
    EXPECT_EQ(facts.over, c.over);
    EXPECT_EQ(facts.counter, c.counter);
  }
}

// Plays the caller of the composer: it owns the draft and records what the composer reports.
// GoogleTest makes a new fixture for each test, so the draft, the counts and the request start
// afresh.
struct ComposerFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::string draft;
  int sent = 0, cancels = 0, drops = 0;
  std::vector<bool> focus;
  std::optional<MarvaneChat::MVChatComposerContext> context;
  bool takesDrops = true;
  int request = 0;

  // Makes a composer from the fixture's present state. The text goes through a binding and is read
  // live, but `context`, `request` and `takesDrops` are taken when this runs, so a test that
  // changes one has to call `redraw` or `show` again. The drop handler is spelled out as a
  // `std::function` because a bare lambda and `nullptr` have no common type for the `?:`.
  MVWideComposer composer() {
    return {.text = ui::Binding<std::string>([this] { return draft; },
                                             [this](std::string t) { draft = std::move(t); }),
            .placeholder = "Message",
            .sendLabel = "Send",
            .context = context,
            .focusRequest = request,
            .onFocus = [this](bool in) { focus.push_back(in); },
            .onCancelContext = [this] { ++cancels; },
            .onSend = [this] { ++sent; },
            .onDrop = takesDrops ? std::function<void()>([this] { ++drops; }) : nullptr};
  }
  ui::Harness show(ui::testkit::ShowOptions options = {.size = {420, 300}}) {
    ui::Harness h = f.show(composer(), std::move(options));
    h.update();
    return h;
  }
  // Puts a newly made composer into the same host, as a caller's redraw would, so that focus and
  // the last request seen carry over. `show` starts a new view instead.
  void redraw(ui::Harness& h) {
    h.host().setRoot(f.placed(composer()));
    h.update();
  }
  // Keys and typing go to the focused view, so tests that press keys call this first.
  void focusField(ui::Harness& h) {
    h.click(ui::Query::kind("textEditor"));
    h.update();
  }
};

// Return is reported as handled even when nothing may be sent; otherwise it would go on and add a
// line to a blank draft. Once "hi" makes the text ready, Return and the button each send once, and
// the second send works because nothing has cleared the draft.
TEST_F(ComposerFixture, SendsOnlyAReadyTextByButtonAndByReturn) {
  draft = " \n ";
  ui::Harness h = show();
  focusField(h);
  EXPECT_TRUE(
      h.get(ui::Query::label("Send")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  EXPECT_EQ(h.get(ui::Query::label("Send")).fillColor(), MVColor::sunken.resolve({}));
  EXPECT_TRUE(h.key({.key = "Return"}));  // handled: nothing sent and no line added
  EXPECT_EQ(draft, " \n ");
  EXPECT_EQ(sent, 0);
  h.type("hi");
  h.update();
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(sent, 1);
  h.click(ui::Query::label("Send"));
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(draft, " \n hi");  // the caller decides what sending does to the text
}

// At a width of 320 the button spans 280 to 314 and the field 16 to 270; at 560 the button spans
// 520 to 554 and the field ends at 510. The button stays 34 by 34 at a text scale of 1.5 too, so
// only the field takes up a change of width.
TEST_F(ComposerFixture, TheSendButtonKeepsItsPlaceAtTwoWidthsAndLargeText) {
  draft = "Shall we walk at six?";
  for (const double width : {320.0, 560.0}) {
    for (const double scale : {1.0, 1.5}) {
      ui::Harness h = show({.size = {width, 300}, .textScale = scale});
      const ui::Rect send = h.get(ui::Query::label("Send")).frame();
      EXPECT_EQ(send.size(), (ui::Size{34, 34}));
      EXPECT_EQ(send.maxX(), width - 6);
      const ui::Rect field = h.get(ui::Query::kind("textEditor")).frame();
      EXPECT_EQ(field.x, 16);
      EXPECT_EQ(field.maxX(), send.minX() - 10);
      EXPECT_EQ(send.maxY(), field.maxY() + 7);  // the row aligns at the bottom
    }
  }
}

// Tries Return and the button in both appearances, so `sent` has to stay 0 through four attempts.
// The draft is then cut to exactly 1000, where the counter must be gone again.
TEST_F(ComposerFixture, PastTheLimitTheCounterShowsAndNothingSends) {
  draft = composerRepeated("a", 1001);
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = show({.size = {420, 400}, .appearance = scheme});
    EXPECT_EQ(h.get(ui::Query::text("1001/1000")).textColor(), MVColor::coralInk.resolve(scheme));
    focusField(h);
    h.key({.key = "Return"});
    h.click(ui::Query::label("Send"));
  }
  EXPECT_EQ(sent, 0);
  draft = composerRepeated("a", 1000);
  ui::Harness h = show();
  EXPECT_EQ(h.count(ui::Query::text("1000/1000")), 0u);
}

// Return with Shift or Option adds a break instead of sending, and a run of breaks is held to two,
// which is one blank line. Of the four presses here the last two therefore change nothing.
TEST_F(ComposerFixture, ShiftAndAltReturnBreakTheLineAndRunsOfBlankLinesFold) {
  ui::Harness h = show();
  focusField(h);
  h.type("a");
  for (int i = 0; i < 3; ++i) {
    h.key({.key = "Return", .shift = true});
    h.update();
  }
  h.key({.key = "Return", .option = true});
  h.update();
  EXPECT_EQ(draft, "a\n\n");
  EXPECT_EQ(sent, 0);
  // A paste of ten breaks leaves two.
  h.pasteboard().writeString("\n\n\n\n\n\n\n\n\n\nb");
  // The breaks already in the draft and the pasted ones make one run: 2 and 10 are 12 in a row,
  // folded back to 2 before the "b".
  h.key({.key = "v", .command = true});
  h.update();
  EXPECT_EQ(draft, "a\n\nb");
}

// Without a context Escape is not handled, so whatever lies around the composer can still use it.
// The field is not clicked again after the redraw, so this also relies on focus living through it.
TEST_F(ComposerFixture, EscapeCancelsTheContextOnlyWhenThereIsOne) {
  ui::Harness h = show();
  focusField(h);
  EXPECT_FALSE(h.key({.key = "Escape"}));
  context = MarvaneChat::MVChatComposerContext{
      .title = "Replying to Mira", .line = "See you there", .cancel = "Cancel reply"};
  redraw(h);
  EXPECT_EQ(h.count(ui::Query::text("Replying to Mira")), 1u);
  EXPECT_TRUE(h.key({.key = "Escape"}));
  EXPECT_EQ(cancels, 1);
}

// A request is a number that changes, not a flag: the field takes the focus when the value differs
// from the last one seen. That is why redrawing with 1 after the focus was lost does not pull it
// back, while 2 does. Nothing is clicked here, so the recorded changes come from the requests and
// from `endEditing`.
TEST_F(ComposerFixture, EachNewFocusRequestFocusesTheFieldOnce) {
  ui::Harness h = show();
  EXPECT_TRUE(focus.empty());  // made with 0: no focus
  request = 1;
  redraw(h);
  EXPECT_EQ(focus, std::vector<bool>{true});
  h.input().endEditing();
  h.update();
  EXPECT_EQ(focus, (std::vector<bool>{true, false}));
  redraw(h);  // the same request again does nothing
  EXPECT_EQ(focus.size(), 2u);
  request = 2;
  redraw(h);
  EXPECT_EQ(focus, (std::vector<bool>{true, false, true}));
}

// The caller empties the draft while the input method still holds uncommitted text. The commit
// must then add to the cleared text; a field that kept its own older copy would bring "Hello" back
// into the draft.
TEST_F(ComposerFixture, TheCallersClearWhileComposingIsKeptAtCommit) {
  ui::Harness h = show();
  focusField(h);
  h.type("Hello");
  h.update();
  EXPECT_TRUE(h.input().mark({"\u3042", 3}));
  // The caller sends and clears the text while the input method still composes.
  draft.clear();
  redraw(h);
  // Commits the way an input method does: the marked text is taken away first, then the final text
  // arrives as a key press with no key name.
  h.input().mark({});
  EXPECT_TRUE(h.key({.key = "", .text = "\u3042"}));
  h.update();
  EXPECT_EQ(draft, "\u3042");  // never "Hello" again
}

// With no drop handler the composer turns down both the hover and the drop, so a view around it
// may take the file. With one, the drop is reported once, and the hover alone does not call it.
TEST_F(ComposerFixture, DropsAreReportedOnlyWhenTheCallerTakesThem) {
  ui::Harness h = show();
  const ui::Point over{100, 20};
  EXPECT_TRUE(h.input().dropMove(over, {ui::DropKind::file}));
  h.update();
  // The field must still be laid out while a file hovers over it.
  EXPECT_EQ(h.get(ui::Query::kind("textEditor")).frame().height > 0, true);
  EXPECT_TRUE(h.input().drop(over, {{.kind = ui::DropKind::file, .path = "/tmp/a.png"}}));
  EXPECT_EQ(drops, 1);
  takesDrops = false;
  // Needs a new view, since the first one was made with a drop handler.
  ui::Harness refusing = show();
  EXPECT_FALSE(refusing.input().dropMove(over, {ui::DropKind::file}));
  EXPECT_FALSE(refusing.input().drop(over, {{.kind = ui::DropKind::file, .path = "/tmp/a"}}));
  EXPECT_EQ(drops, 1);
}

// Under the still flag the text is drawn as plain words and there is no editor to look for. An
// empty draft shows the placeholder in the faint colour and a written one its own words in the
// normal text colour, so both are checked.
TEST_F(ComposerFixture, DrawnStillItIsAPlainTextWithoutAnEditor) {
  ui::testkit::ShowOptions still{.size = {420, 300}};
  still.environment.set<MarvaneDesign::mvDrawsStill>(true);
  ui::Harness h = show(still);
  EXPECT_EQ(h.count(ui::Query::kind("textEditor")), 0u);
  EXPECT_EQ(h.get(ui::Query::text("Message")).textColor(), MVColor::textFaint.resolve({}));
  draft = "Written";
  ui::testkit::ShowOptions again{.size = {420, 300}};
  again.environment.set<MarvaneDesign::mvDrawsStill>(true);
  ui::Harness w = show(again);
  EXPECT_EQ(w.get(ui::Query::text("Written")).textColor(), MVColor::text.resolve({}));
}

}  // namespace
}  // namespace MarvaneChatFeed
