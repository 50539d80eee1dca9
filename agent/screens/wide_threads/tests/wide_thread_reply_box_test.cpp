// The desktop reply box: the send rule as a table, Ctrl+Enter and clicks sending only while it
// holds, Return breaking a line, the guest and still forms, the wait note and reply context
// above the field, the primary face's looks, and the reply note and dock.

#include "agent/screens/wide_threads/wide_thread_reply_box.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_thread_dock.hpp"
#include "agent/screens/wide_threads/wide_thread_reply_note.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using State = MVWideThreadPrimaryFace::State;
using testing::centre;
using ui::Query;

// Shows the reply box inside a small screen that owns the draft and the focus, then types, presses
// keys and clicks while shared counters record each send, sign-in and cancel. The send rule is
// first checked on the box alone, then through the keyboard and the button, so a failure tells the
// rule from its wiring. The guest and still forms reuse the same screen with one setting changed.
// The face, the note and the dock are shown by themselves, as their measurements need no screen
// around them. The key press here is the one that sends, and a plain Return only edits the text.
const ui::KeyPress kCtrlEnter{.key = "Return", .command = true};

// Held through a shared pointer, because the screen is copied into the view and its callbacks have
// to count into the same object that the test reads.
struct Sent {
  int sends = 0, signIns = 0, cancels = 0;
};

// The box as a screen shows it: the draft and the focus are the screen's, and each edit shows
// the box again.
struct ReplyScreen {
  MVWideThreadReplyBox box;
  std::string draft;
  bool focus = false;
  std::shared_ptr<Sent> sent;

  // The draft and focus given to the screen only seed the state; from then on edits live in the
  // state and come back through the bindings. The box is copied first because the method is const,
  // and the callbacks take their own share of the counters, so they stay valid after it returns.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kReplyDraft{"replyDraft"};
    static constexpr ui::StateKey<bool> kReplyFocus{"replyFocus"};
    auto text = ctx.state(kReplyDraft, draft);
    auto focused = ctx.state(kReplyFocus, focus);
    MVWideThreadReplyBox shown = box;
    shown.text = text.binding();
    shown.focused = focused.binding();
    shown.onSend = [s = sent] { ++s->sends; };
    shown.onCancelContext = [s = sent] { ++s->cancels; };
    // The guest form is optional, so its action is set only when the test asked for a guest.
    // Setting it always would turn each box into a guest's.
    if (shown.guest) shown.guest->action = [s = sent] { ++s->signIns; };
    return ui::View(shown);
  }
};

MVWideThreadReplyBox plainBox() {
  return {.alias = "Fern", .placeholder = "Write a reply", .sendLabel = "Reply"};
}

// Busy comes before off: while a send is under way the state is busy even with an empty draft or a
// wait note. Otherwise the box is on only with words that are more than spaces, tabs and line
// breaks and with no wait note.
TEST(WideThreadReplyBox, SendsOnlyWithWordsNoSendUnderWayAndNoWaitNote) {
  struct Case {
    std::string text;
    bool sending;
    std::optional<std::string> wait;
    State state;
  } cases[] = {
      {"Hello", false, std::nullopt, State::on},     {"", false, std::nullopt, State::off},
      {" \n\t ", false, std::nullopt, State::off},   {"Hello", true, std::nullopt, State::busy},
      {"", true, std::nullopt, State::busy},         {"Hello", false, "Wait a minute", State::off},
      {"Hello", true, "Wait a minute", State::busy},
  };
  for (const Case& c : cases) {
    MVWideThreadReplyBox box = plainBox();
    box.text = ui::Binding<std::string>::constant(c.text);
    box.sending = c.sending;
    box.wait = c.wait;
    EXPECT_EQ(box.sendState(), c.state) << c.text << c.sending;
    // Being able to send is the same as being on, so the two answers must not drift apart.
    EXPECT_EQ(box.canSend(), c.state == State::on);
  }
}

TEST(WideThreadReplyBox, CtrlEnterAndTheButtonSendOnlyWhileTheRuleHolds) {
  struct Case {
    std::string text;
    bool sending;
    std::optional<std::string> wait;
    bool focus;
    // Counts both ways of sending together: 2 means that the key and the click each sent once, 0
    // that neither did. The second case has no focus and still expects 2, so the key must work
    // from outside the field.
    int sends;  // after Ctrl+Enter and a click
  } cases[] = {
      {"Hello", false, std::nullopt, true, 2}, {"Hello", false, std::nullopt, false, 2},
      {"  \n ", false, std::nullopt, true, 0}, {"Hello", true, std::nullopt, true, 0},
      {"Hello", true, std::nullopt, false, 0}, {"Hello", false, "Wait", true, 0},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    MVWideThreadReplyBox box = plainBox();
    box.sending = c.sending;
    box.wait = c.wait;
    auto sent = std::make_shared<Sent>();
    ui::Harness h = f.show(ReplyScreen{box, c.text, c.focus, sent}, {.size = {700, 300}});
    h.update();
    h.key(kCtrlEnter);
    ui::InputRouter input(h.host());
    // The click goes to the button's centre in the blocked cases too, so a count of 0 shows that
    // the button refused it and not that it was missed.
    testing::clickAt(input, centre(h.get(Query::label("Reply")).frame()), 1);
    EXPECT_EQ(sent->sends, c.sends) << c.text << " sending " << c.sending << " focus " << c.focus;
  }
}

// Types line by line and measures the field after each stage. The height of one more line is found
// by measuring, so the test does not depend on the font.
TEST(WideThreadReplyBox, ReturnBreaksALineInTheFieldAndTheFieldGrowsToEightLines) {
  ui::testkit::ViewFixture f;
  auto sent = std::make_shared<Sent>();
  ui::Harness h = f.show(ReplyScreen{plainBox(), "One", true, sent}, {.size = {700, 600}});
  h.update();
  const auto fieldHeight = [&] {
    h.update();
    return h.get(Query::label("Write a reply")).frame().height;
  };
  const double oneLine = fieldHeight();
  h.key({.key = "Return"});
  h.type("more");
  const double pitch = fieldHeight() - oneLine;
  // A field that did not grow would give a pitch of 0, and the later check of seven pitches would
  // then pass for nothing.
  EXPECT_GT(pitch, 20);
  // Eleven more breaks after the first give 13 lines, well over the limit, so the height seen next
  // is the capped one: the first line plus 7 pitches, which makes 8.
  for (int i = 0; i < 11; ++i) {
    h.key({.key = "Return"});
    h.type("more");
  }
  EXPECT_EQ(sent->sends, 0);
  // The first 8 characters are One, the line break and more, so Return put a real break into the
  // draft.
  EXPECT_EQ(h.get(Query::label("Write a reply")).element().value.substr(0, 8), "One\nmore");
  // Eight lines at most, then it scrolls.
  EXPECT_DOUBLE_EQ(fieldHeight() - oneLine, 7 * pitch);
  // The mark and the buttons stay at the foot of the row, with the field's last line.
  const ui::Rect field = h.get(Query::label("Write a reply")).frame();
  // The button's lower edge is 6 points below the field's, even with the field at its full height,
  // so it does not float to the middle of a tall row.
  EXPECT_DOUBLE_EQ(h.get(Query::label("Reply")).frame().maxY(), field.maxY() + 6);
}

// The screen is given a draft and focus, yet a guest must see only the prompt. Ctrl+Enter is
// pressed as well, to show that a draft kept behind the prompt cannot be sent.
TEST(WideThreadReplyBox, AGuestSeesThePromptAndAnyClickOnTheBoxSignsIn) {
  ui::testkit::ViewFixture f;
  MVWideThreadReplyBox box = plainBox();
  box.guest = MVWideThreadReplyBox::Guest{"Sign in"};
  auto sent = std::make_shared<Sent>();
  ui::Harness h = f.show(ReplyScreen{box, "A draft", true, sent}, {.size = {700, 300}});
  h.update();
  EXPECT_EQ(h.count(Query::text("A draft")), 0u);
  EXPECT_EQ(h.get(Query::text("Write a reply")).textColor()->hex(), "#565266");
  EXPECT_EQ(h.count(Query::label("Reply")), 0u);  // no send button
  EXPECT_EQ(h.count(Query::text("Ctrl")), 0u);    // no keycap
  h.key(kCtrlEnter);
  ui::InputRouter input(h.host());
  testing::clickAt(input, centre(h.get(Query::text("Write a reply")).frame()), 1);
  // A point near the box's corner, away from the prompt and the button. With the clicks on those
  // two it makes the three sign-ins expected below.
  testing::clickAt(input, {20, 10}, 2);
  testing::clickAt(input, centre(h.get(Query::text("Sign in")).frame()), 3);
  EXPECT_EQ(sent->signIns, 3);
  EXPECT_EQ(sent->sends, 0);
}

// In this mode the field is replaced by plain text, which the kind check confirms. An empty draft
// shows the prompt in the muted colour, and a written one shows itself in the text colour.
TEST(WideThreadReplyBox, DrawnStillItShowsThePromptOrTheTextAsWords) {
  struct Case {
    std::string text;
    const char *shown, *colour;
  } cases[] = {{"", "Write a reply", "#565266"}, {"A draft", "A draft", "#19171F"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvDrawsStill>(true);
    ui::Harness h = f.show(ReplyScreen{plainBox(), c.text, false, std::make_shared<Sent>()},
                           {.size = {700, 300}, .environment = env});
    EXPECT_EQ(h.get(Query::text(c.shown)).textColor()->hex(), c.colour);
    EXPECT_EQ(h.get(Query::text(c.shown)).kind(), "text");
  }
}

// At 400 points the answered line is too long for its row, which forces the layout to choose what
// gives way: the alias and the cancel button keep their size.
TEST(WideThreadReplyBox, StacksTheWaitNoteThenTheContextAboveTheField) {
  ui::testkit::ViewFixture f;
  MVWideThreadReplyBox box = plainBox();
  box.wait = "Wait two minutes";
  box.context = MVWideThreadReplyBox::Context{
      "Harbor", "A long answered line that will not fit beside the alias and the cancel button",
      "Cancel"};
  auto sent = std::make_shared<Sent>();
  ui::Harness h = f.show(ReplyScreen{box, "Hi", false, sent}, {.size = {400, 400}});
  const ui::Rect wait = h.get(Query::label("Wait two minutes")).frame();
  const ui::Rect alias = h.get(Query::text("Harbor")).frame();
  const ui::Rect cancel = h.get(Query::label("Cancel")).frame();
  const ui::Rect field = h.get(Query::label("Write a reply")).frame();
  EXPECT_EQ(wait.x, 16);
  EXPECT_LT(wait.maxY(), alias.y);
  EXPECT_LT(alias.maxY(), field.y);
  // Harbor has six letters, and the test measures text at 6.5 points a letter here, so the full
  // width is 39. Any less would mean that the alias was squeezed.
  EXPECT_EQ(alias.width, 6 * 6.5);  // at its full width
  EXPECT_EQ(cancel.maxX(), 400 - 16);
  EXPECT_TRUE(h.get(Query::label("Wait two minutes"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::updatesFrequently));
  // Two rules under the two blocks.
  std::vector<ui::Rect> rules = testing::fillsOf(h.displayList(), "#E8E6F0");
  // Other shapes can be filled with the same colour, so only fills exactly 1 point high are kept
  // as rules.
  std::erase_if(rules, [](const ui::Rect& r) { return r.height != 1; });
  ASSERT_EQ(rules.size(), 2u);
  // The first rule lies above the alias, closing the wait note, and the second above the field,
  // closing the context.
  EXPECT_LT(rules[0].y, alias.y);
  EXPECT_LT(rules[1].y, field.y);
  h.tap(Query::label("Cancel"));
  EXPECT_EQ(sent->cancels, 1);
}

TEST(WideThreadReplyBox, TheSendButtonReadsLoadingWhileBusy) {
  ui::testkit::ViewFixture f;
  MVWideThreadReplyBox box = plainBox();
  box.sending = true;
  ui::Harness h =
      f.show(ReplyScreen{box, "Hi", false, std::make_shared<Sent>()}, {.size = {700, 300}});
  EXPECT_EQ(h.get(Query::label("Reply")).element().value, "Loading");
  // The first screen holds its own copy of the box, so clearing the flag here only affects the
  // second one, which must read no value at all.
  box.sending = false;
  ui::Harness ready =
      f.show(ReplyScreen{box, "Hi", false, std::make_shared<Sent>()}, {.size = {700, 300}});
  EXPECT_EQ(ready.get(Query::label("Reply")).element().value, "");
}

// The box is shown without the screen, so it needs a text and a send callback of its own. The
// clock and the router are then both taken past the tooltip's delay.
TEST(WideThreadReplyBox, TheSendButtonsTooltipNamesItsKeys) {
  ui::testkit::ViewFixture f;
  MVWideThreadReplyBox box = plainBox();
  box.text = ui::Binding<std::string>::constant("Hi");
  box.onSend = [] {};
  ui::Harness h = f.show(box, {.size = {700, 300}});
  ui::InputRouter input(h.host());
  input.pointerMove(centre(h.get(Query::label("Reply")).frame()), 0);
  f.clock.advance(1.5);
  input.tick(1.5);
  ASSERT_TRUE(input.tooltip().has_value());
  EXPECT_EQ(input.tooltip()->text, "Reply (Ctrl+Enter)");
}

// The lip is left null for the off state, whose face is flat. The title is two letters, too short
// to fill 76 points, so the width seen is the minimum and not the words' own.
TEST(WideThreadPrimaryFace, IsBrandWithALipUnlessOffAndAtLeast76By34) {
  struct Case {
    State state;
    ui::ColorScheme scheme;
    const char *fill, *lip, *ink;
  } cases[] = {
      {State::on, ui::ColorScheme::light, "#A08CF3", "#5957BC", "#1B1433"},
      {State::on, ui::ColorScheme::dark, "#A08CF3", "#5640C2", "#1B1433"},
      {State::off, ui::ColorScheme::light, "#E8E6F0", nullptr, "#565266"},
      {State::off, ui::ColorScheme::dark, "#2E2D32", nullptr, "#A6A2B3"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideThreadPrimaryFace{.title = "Go", .state = c.state},
                           {.size = {300, 100}, .appearance = c.scheme});
    const std::vector<ui::Rect> face = testing::fillsOf(h.displayList(), c.fill);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(face[0], ui::Rect(0, 0, 76, 34));
    if (c.lip) {
      const std::vector<ui::Rect> lip = testing::fillsOf(h.displayList(), c.lip);
      ASSERT_EQ(lip.size(), 1u);
      // The lip has the face's size but starts 2 points lower, so it reaches down to 36 and shows
      // as a 2-point strip under the face.
      EXPECT_EQ(lip[0], ui::Rect(0, 2, 76, 34));
    }
    EXPECT_EQ(h.get(Query::text("Go")).textColor()->hex(), c.ink);
  }
}

// The height of 58 is fixed here, so that a note standing in the box's place does not move what is
// around it, and the whole note is one element for a screen reader.
TEST(WideThreadReplyNote, IsAsTallAsTheBoxAndReadAsOne) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVWideThreadReplyNote{"Replies are closed", MarvaneDesign::MVThreadIcon::lock},
             {.size = {500, 200}});
  EXPECT_EQ(h.get(Query::label("Replies are closed")).frame(), ui::Rect(0, 0, 500, 58));
  EXPECT_EQ(testing::readingOrder(h), std::vector<std::string>{"Replies are closed"});
}

// The two widths fall on either side of the column's limit. At 1200 the content is 760 wide and
// starts at (1200 - 760) / 2 = 220; at 600 it is 600 - 64 = 536 and starts at 32.
TEST(WideThreadDock, KeepsItsContentToTheColumnCentredInTheBand) {
  for (const double width : {1200.0, 600.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideThreadDock{ui::View(ui::Color::clear()).accessibilityLabel("box")},
                           {.size = {width, 300}});
    const ui::Rect box = h.get(Query::label("box")).frame();
    const double inner = std::min(760.0, width - 64);
    EXPECT_EQ(box.width, inner) << width;
    EXPECT_EQ(box.x, (width - inner) / 2);
    EXPECT_EQ(box.y, 24);
    EXPECT_EQ(testing::readingOrder(h), std::vector<std::string>{"box"});
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
