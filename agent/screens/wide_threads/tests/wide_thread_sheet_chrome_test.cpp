// The desktop thread sheets' chrome: the paper buttons' keys and clicks in each state (a busy
// action takes neither, so it cannot act twice), their hints, the quiet button's looks, the
// sheet title's tag, and the dialog.

#include <gtest/gtest.h>

#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_thread_dialog.hpp"
#include "agent/screens/wide_threads/wide_thread_paper_buttons.hpp"
#include "agent/screens/wide_threads/wide_thread_quiet_button_style.hpp"
#include "agent/screens/wide_threads/wide_thread_sheet_title.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using PaperState = MVWideThreadPrimaryFace::State;
using testing::centre;
using ui::Query;

// Each test shows one view in a harness of fixed size, then reads back laid-out frames, drawn
// colours and accessibility elements. Input takes one of two paths: the harness's own keys and
// taps, or an input router fed window points and explicit times. Callbacks write to local counters
// captured by reference, so a counter is declared before the harness that may call it.
// Table-driven tests build a new fixture for each row, so hover, presses and counts never carry
// over from one state to the next.
struct PaperRun {
  int cancels = 0, actions = 0;
};

// Puts the buttons in a real sheet foot, so key handling and layout are tested together. Two hints
// are in play: the foot's fixed line, which is drawn, and `hint`, which belongs to the action
// button and may be absent. `run` is held by reference and must outlive the returned view.
ui::View paperFoot(PaperState state, std::optional<std::string> hint, PaperRun& run) {
  return ui::View(MarvaneDesign::MVWideThreadSheetFoot::withHint(
      "Ctrl+Enter posts",
      ui::HStack({.spacing = 10},
                 {ui::View(MVWideThreadPaperButtons{.cancel = "Cancel",
                                                    .action = "Post",
                                                    .state = state,
                                                    .hint = std::move(hint),
                                                    .onCancel = [&run] { ++run.cancels; },
                                                    .onAction = [&run] { ++run.actions; }})})));
}

// The state is fixed for the whole run, since nothing here turns "on" into "busy" after the first
// press. Both key presses therefore count when on: 2 keys + 1 click = 3.
TEST(WideThreadPaperButtons, TheActionTakesClicksAndCtrlEnterOnlyWhileOn) {
  struct Case {
    PaperState state;
    int actions;  // after two Ctrl+Enter presses and a click
  } cases[] = {{PaperState::on, 3}, {PaperState::off, 0}, {PaperState::busy, 0}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    PaperRun run;
    ui::Harness h = f.show(paperFoot(c.state, "Add a title", run), {.size = {600, 100}});
    h.key({.key = "Return", .command = true});
    h.key({.key = "Return", .command = true});
    // The router finds its target by position, so the click tests what really lies at the button's
    // centre.
    ui::InputRouter input(h.host());
    testing::clickAt(input, centre(h.get(Query::label("Post")).frame()));
    // The state is printed as its number to tell which row failed.
    EXPECT_EQ(run.actions, c.actions) << static_cast<int>(c.state);
    // Escape and the cancel button work in every state.
    h.key({.key = "Escape"});
    // Starts at 1 because the first click ran from 0 to 0.05, and times given to one router should
    // move forward.
    testing::clickAt(input, centre(h.get(Query::label("Cancel")).frame()), 1);
    // One from Escape and one from the click.
    EXPECT_EQ(run.cancels, 2);
  }
}

// Off is the only state that marks the button as not enabled, and it reads a hint only if one was
// given. Busy still reads as enabled, although it takes no press, and tells its state through the
// value "Loading" instead.
TEST(WideThreadPaperButtons, ReadTheHintOnlyWhileTheActionIsOff) {
  struct Case {
    PaperState state;
    std::optional<std::string> hint;
    std::string read;
    bool enabled;
  } cases[] = {{PaperState::off, "Add a title", "Add a title", false},
               {PaperState::off, std::nullopt, "", false},
               {PaperState::on, "Add a title", "", true},
               {PaperState::busy, "Add a title", "", true}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    PaperRun run;
    ui::Harness h = f.show(paperFoot(c.state, c.hint, run), {.size = {600, 100}});
    const auto& post = h.get(Query::label("Post")).element();
    EXPECT_EQ(post.hint, c.read);
    EXPECT_EQ(!post.hasTrait(ui::AccessibilityTrait::notEnabled), c.enabled);
    EXPECT_EQ(post.value, c.state == PaperState::busy ? "Loading" : "");
  }
}

// With a 600-wide foot the action must end at 580 and the cancel button 10 before the action
// begins. The foot's own hint starts 24 in from the leading edge.
TEST(WideThreadPaperButtons, StandTenApartAtTheFootsTrailingEndAfterItsHint) {
  ui::testkit::ViewFixture f;
  PaperRun run;
  ui::Harness h = f.show(paperFoot(PaperState::on, std::nullopt, run), {.size = {600, 100}});
  const ui::Rect cancel = h.get(Query::label("Cancel")).frame();
  const ui::Rect post = h.get(Query::label("Post")).frame();
  EXPECT_EQ(post.maxX(), 600 - 20);
  EXPECT_EQ(post.x - cancel.maxX(), 10);
  EXPECT_EQ(h.get(Query::text("Ctrl+Enter posts")).frame().x, 24);
  // The quiet face is 34 high with its 2-point ledge under it; the primary face the same.
  EXPECT_EQ(cancel.height, 36);
  EXPECT_EQ(post.height, 36);
}

// The hovered edge is the same in both appearances. A disabled button keeps its resting edge under
// the pointer, so its `edge` and `hovered` are equal.
TEST(WideThreadQuietButtonStyle, EdgesInBrandUnderThePointerAndHalvesWhenDisabled) {
  struct Case {
    ui::ColorScheme scheme;
    bool disabled;
    const char *face, *edge, *hovered;
  } cases[] = {{ui::ColorScheme::light, false, "#FCFCFE", "#DBD8E6", "#A08CF380"},
               {ui::ColorScheme::dark, false, "#262529", "#37363C", "#A08CF380"},
               {ui::ColorScheme::light, true, "#FCFCFE", "#DBD8E6", "#DBD8E6"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int presses = 0;
    ui::Harness h = f.show(ui::Button(ui::Text("Keep").padding(16), [&] { ++presses; })
                               .buttonStyle(MVWideThreadQuietButtonStyle{})
                               .disabled(c.disabled),
                           {.size = {300, 100}, .appearance = c.scheme});
    // Exactly one fill in the face colour: a ledge painted in that colour too would make it two.
    EXPECT_EQ(testing::fillsOf(h.displayList(), c.face).size(), 1u);
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Keep"))), c.edge);
    ui::InputRouter input(h.host());
    const ui::Point at = centre(h.get(Query::text("Keep")).frame());
    input.pointerMove(at, 0);
    // A second passes before the redraw, so an edge that changes gradually has time to settle
    // before its colour is read.
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Keep"))), c.hovered);
    EXPECT_DOUBLE_EQ(h.get(Query::text("Keep")).opacity(), c.disabled ? 0.5 : 1);
    // Held, the face sinks two points onto its ledge.
    const double restY = h.get(Query::text("Keep")).drawTransform().ty;
    input.pointerDown(at, 1);
    // The clock is not advanced here: the sink has to show on the very next update.
    h.update();
    if (!c.disabled) {
      EXPECT_DOUBLE_EQ(h.get(Query::text("Keep")).drawTransform().ty, restY + 2);
    }
    // Released at the point where it was pressed, 0.1 later, which completes a click; a disabled
    // button must still count none.
    input.pointerUp(at, 1.1);
    EXPECT_EQ(presses, c.disabled ? 0 : 1);
  }
}

// Compares the two titles with each other, not with a fixed number. If the tag were centred on the
// whole title, the wrapped one at width 200 would push it further down than the single line at
// 500.
TEST(WideThreadSheetTitle, KeepsItsTagLevelWithTheFirstLine) {
  struct Case {
    std::string title;
    double width;
  } cases[] = {{"New thread", 500}, {"A title long enough to need three lines here", 200}};
  // Negative means nothing has been measured yet: the first case only stores its distance, and the
  // second is checked against it.
  double tagMiddleBelowTop = -1;
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVWideThreadSheetTitle{.title = c.title, .tag = "Draft"}, {.size = {c.width, 300}});
    const ui::Rect title = h.get(Query::text(c.title)).frame();
    const ui::Rect tag = h.get(Query::text("Draft")).frame();
    EXPECT_GT(title.maxX(), 0);
    EXPECT_EQ(tag.x, title.maxX() + 10 + 5);  // 10 apart, 5 inside the tag
    // Taken from the title's own top, so the sheet's margins and the title's position drop out of
    // the comparison.
    const double middle = tag.midY() - title.y;
    if (tagMiddleBelowTop >= 0) {
      EXPECT_DOUBLE_EQ(middle, tagMiddleBelowTop);
    }
    tagMiddleBelowTop = middle;
    EXPECT_TRUE(h.get(Query::text(c.title)).element().hasTrait(ui::AccessibilityTrait::header));
  }
  // Without a tag the title must be the only text drawn, with no empty tag left beside it.
  ui::testkit::ViewFixture f;
  ui::Harness bare = f.show(MVWideThreadSheetTitle{.title = "New thread"}, {.size = {500, 300}});
  EXPECT_EQ(testing::drawnTexts(bare), std::vector<std::string>{"New thread"});
}

// The vertical checks form a chain, each measured from the bottom of the part above, so they hold
// whatever height the text takes: 24 to the title, 10 to the line, 24 to the buttons. The button
// ends at 420 - 24 = 396.
TEST(WideThreadDialog, IsAModalSheetOfTitleLineAndTrailingButtons) {
  ui::testkit::ViewFixture f;
  int left = 0;
  ui::Harness h = f.show(MVWideThreadDialog{.title = "Leave this draft?",
                                            .line = "What you wrote will be lost.",
                                            .buttons = ui::Button("Leave", [&] { ++left; })},
                         {.size = {420, 300}});
  const ui::Rect title = h.get(Query::text("Leave this draft?")).frame();
  const ui::Rect line = h.get(Query::text("What you wrote will be lost.")).frame();
  const ui::Rect leave = h.get(Query::label("Leave")).frame();
  EXPECT_EQ(title.x, 24);
  EXPECT_EQ(title.y, 24);
  EXPECT_DOUBLE_EQ(line.y, title.maxY() + 10);
  EXPECT_DOUBLE_EQ(leave.y, line.maxY() + 24);
  EXPECT_EQ(leave.maxX(), 420 - 24);
  EXPECT_EQ(h.get(Query::text("Leave this draft?")).font()->face, "Fredoka-SemiBold");
  EXPECT_EQ(h.get(Query::text("What you wrote will be lost.")).textColor()->hex(), "#3E3B4A");
  h.tap(Query::label("Leave"));
  EXPECT_EQ(left, 1);
  bool modal = false;
  // A named std::function because the walk calls itself for each child, which a plain `auto`
  // lambda could not do by name.
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    // The flag stays true once set, so the trait may sit on any element at any depth.
    modal = modal || e.hasTrait(ui::AccessibilityTrait::isModal);
    for (const auto& child : e.children) walk(child);
  };
  walk(h.accessibilityTree());
  EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace MarvaneWideThreads
