// The undo toast: the countdown line against the wall clock, its end (no more redraws), a
// window of no length, presses after the end, a long message, right to left and the inbox's
// own face.

#include "agent/screens/urge/undo_toast.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::HapticFeedback;
using ui::Query;

// Long enough to wrap at the tests' width, which is what pushes the bar past its minimum height.
constexpr const char* kLongMessage =
    "Slip logged. It is one moment in a long road, and tomorrow you start again from here, "
    "with every day you held on still behind you and still yours";

struct UndoToastTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int undos = 0;

  // The end is reckoned from the fixture's wall clock at the moment of the call, so a negative
  // inSeconds gives a window that is already over.
  ui::View toast(double inSeconds, double total, std::string text = "Slip logged") {
    return ui::View(MVUndoToast{.text = std::move(text),
                                .actionLabel = "Undo",
                                .until = f.clock.wallDate().adding(inSeconds),
                                .total = total,
                                .onUndo = [this] { ++undos; }})
        .accessibilityIdentifier("toast");
  }
  ui::Harness show(double inSeconds, double total, ui::testkit::ShowOptions shown = {}) {
    // The size is set last, so a caller can choose the direction or text scale but not the
    // window's size.
    shown.size = {358, 200};
    return f.show(toast(inSeconds, total), std::move(shown));
  }
  // A missing line and a line of no width both read as 0 here. Tests that need the line to be
  // absent count its test id instead.
  static double lineWidth(ui::Harness& h) {
    const auto line = h.find(Query::testId("toast.line"));
    return line ? line->frame().width : 0;
  }
  void wait(ui::Harness& h, double seconds) {
    f.clock.advance(seconds);
    h.update();
  }
};

TEST_F(UndoToastTest, TheLineStaysFullUntilTotalSecondsRemainThenShrinksAndStopsAtTheEnd) {
  // Eight seconds are left of a total of four, a share of 2, which is capped at 1 until the
  // surplus has run off.
  ui::Harness h = show(8, 4);
  const double full = 358 - 28;
  EXPECT_DOUBLE_EQ(lineWidth(h), full);
  wait(h, 4);  // exactly four seconds left
  EXPECT_DOUBLE_EQ(lineWidth(h), full);
  wait(h, 1);
  // Three of the four seconds remain, so the line is 330 * 0.75 = 247.5 wide.
  EXPECT_NEAR(lineWidth(h), full * 0.75, 1e-6);
  const ui::Rect line = h.get(Query::testId("toast.line")).frame();
  EXPECT_EQ(line.x, 14);
  EXPECT_EQ(line.maxY(), h.get(Query::testId("toast")).frame().maxY() - 5);
  EXPECT_EQ(line.height, 3);
  wait(h, 3);
  EXPECT_EQ(lineWidth(h), 0);
  h.update();
  // Gone: nothing is asked to redraw any more.
  EXPECT_FALSE(h.host().nextUpdateTime().has_value());
}

TEST_F(UndoToastTest, AWindowAlreadyOverOrOfNoLengthDrawsNoLineAndNeverTicks) {
  for (const double total : {4.0, 0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(total);
    // Only the first case has an end in the past. The others still have five seconds to go, so it
    // is the unusable total alone that keeps the line away.
    const double until = total == 4.0 ? -1 : 5;
    ui::Harness h = show(until, total);
    EXPECT_EQ(h.count(Query::testId("toast.line")), 0u);
    h.update();
    EXPECT_FALSE(h.host().nextUpdateTime().has_value());
    // The button keeps working without a countdown: the toast leaves it to its owner to take it
    // away.
    EXPECT_TRUE(h.tap(Query::label("Undo")));
  }
  // One press for each of the five totals, all added to the same counter.
  EXPECT_EQ(undos, 5);
  EXPECT_EQ(MVUndoToast::fraction(platform::Date(10), 0, platform::Date(0)), 0);
  // Ten seconds left of five would be 2, and the cap makes it 1.
  EXPECT_EQ(MVUndoToast::fraction(platform::Date(10), 5, platform::Date(0)), 1);
}

TEST_F(UndoToastTest, AClockSetBackBeforeTheEndKeepsTheLineRunning) {
  ui::Harness h = show(2, 2);
  // The sleep set for two seconds still runs out on time, but the wall clock then shows time left,
  // so the toast has to wait again instead of stopping.
  f.clock.jumpWall(-10);  // twelve seconds left by the wall
  wait(h, 2.5);
  EXPECT_GT(lineWidth(h), 0);
  EXPECT_TRUE(h.host().nextUpdateTime().has_value());
  // After the first wait 9.5 seconds were left, so ten more pass the end.
  wait(h, 10);
  h.update();
  EXPECT_EQ(lineWidth(h), 0);
  EXPECT_FALSE(h.host().nextUpdateTime().has_value());
}

TEST_F(UndoToastTest, EveryPressUndoesAndPlaysOneFeedback) {
  ui::Harness h = show(5, 5);
  for (int i = 0; i < 3; ++i) h.tap(Query::label("Undo"));
  EXPECT_EQ(undos, 3);
  // Three equal presses must give three feedbacks, which works because the button's trigger is a
  // count that changes with each press.
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>(3, HapticFeedback::selection));
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  // Only the message and the button are heard. The shield tile and the countdown line are hidden
  // from assistive technologies.
  ASSERT_EQ(tree.children[0].children.size(), 2u);
  EXPECT_EQ(tree.children[0].children[0].label, "Slip logged");
  EXPECT_EQ(tree.children[0].children[1].label, "Undo");
}

TEST_F(UndoToastTest, ALongMessageGrowsTheBarWithItsPiecesCentredAndTheLineAtTheBottom) {
  for (const double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    ui::Harness h = f.show(toast(5, 5, kLongMessage), {.size = {358, 400}, .textScale = scale});
    const ui::Rect bar = h.get(Query::testId("toast")).frame();
    // 60 is the bar's minimum height, so anything above it shows that the text has made the bar
    // grow.
    EXPECT_GT(bar.height, 60);
    EXPECT_NEAR(h.get(Query::testId("toast.tile")).frame().midY(), bar.midY(), 1e-6);
    EXPECT_NEAR(h.get(Query::label("Undo")).frame().midY(), bar.midY(), 1e-6);
    EXPECT_EQ(h.get(Query::testId("toast.line")).frame().maxY(), bar.maxY() - 5);
  }
  // The short message is the counterpart: it fits within the minimum, so the bar is exactly 60
  // high.
  ui::Harness shortBar = show(5, 5);
  EXPECT_EQ(shortBar.get(Query::testId("toast")).frame().height, 60);
  EXPECT_EQ(urge_testing::fillHex(shortBar, "toast.face"), "#1F1838");
  EXPECT_EQ(shortBar.get(Query::text("Undo")).textColor()->hex(), "#FFDC7A");
}

TEST_F(UndoToastTest, RightToLeftTheLineShrinksTowardsTheLeadingRightEnd) {
  ui::Harness h = show(5, 10, {.direction = ui::LayoutDirection::rightToLeft});
  const ui::Rect line = h.get(Query::testId("toast.line")).frame();
  EXPECT_EQ(line.maxX(), 358 - 14);
  // Five of ten seconds are left, so the line is 165 wide. Its right end stays at 344 and the left
  // end moves.
  EXPECT_NEAR(line.width, (358 - 28) * 0.5, 1e-6);
  // The tile has moved to the right too: 358 less the padding of 12 and its side of 34 puts it at
  // 312.
  EXPECT_GT(h.get(Query::testId("toast.tile")).frame().x, 300);
}

TEST_F(UndoToastTest, TheInboxLookShowsTheInboxFaceForItsWindowAndIgnoresUntil) {
  const MVUndoToast inbox =
      MVUndoToast::inboxLook("Reminder deleted", "Undo", 5, [this] { ++undos; });
  EXPECT_TRUE(inbox.inbox);
  EXPECT_EQ(inbox.total, 5);
  // The inbox look carries its length in total alone. The far end is only a filler for a field
  // that this look does not read.
  EXPECT_EQ(inbox.until, platform::Date::distantFuture());
  ui::Harness h = f.show(inbox, {.size = {358, 200}});
  // The toast's own background is missing, which shows that body handed over to the inbox face and
  // did not draw both.
  EXPECT_EQ(h.count(Query::testId("toast.face")), 0u);
  EXPECT_TRUE(h.find(Query::text("Reminder deleted")));
  h.tap(Query::label("Undo"));
  EXPECT_EQ(undos, 1);
}

}  // namespace
}  // namespace MarvaneUrge
