// The room's actions, the lock line and the page dots: shared widths, the 3-point sink,
// the symbols, the dots' widths and the counts a caller may get wrong.

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/urge/line_dots.hpp"
#include "agent/screens/urge/lock_line.hpp"
#include "agent/screens/urge/room_action.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;
using urge_testing::fillHex;
using urge_testing::symbolHex;

// Covers the small parts of the room: action buttons that share a row and sink under a press, the
// lock line with its two symbols, and the page dots with their clamped count. Each test shows a
// view through a ViewFixture and measures what was drawn; for the press, the clock is moved on and
// the view updated so that the sink is read at its end. This caption is long enough to need more
// than one line in a third of the row.
constexpr const char* kLongCaption = "Call the person who said they would pick up at any hour";

TEST(RoomActionTest, ActionsSideBySideShareTheRowAndCaptionsStopAtTwoLines) {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  // Captures the counter by reference, so all three buttons add to the same number and a press
  // that reached two of them would count 2.
  auto action = [&](const char* label) {
    return ui::View(
        MVRoomAction{.systemImage = "wind", .label = label, .action = [&] { ++pressed; }});
  };
  ui::Harness h =
      f.show(ui::HStack({.spacing = 0}, {action("Breathe"), action(kLongCaption), action("Walk")}),
             {.size = {390, 300}});
  // Three equal shares of 390 are 130 each, so the last starts at 260. The long caption in the
  // middle must wrap and not widen its own share.
  EXPECT_NEAR(h.get(Query::label("Walk")).frame().x, 260, 1e-9);
  EXPECT_NEAR(h.get(Query::label("Breathe")).frame().width, 130, 1e-9);
  EXPECT_EQ(h.get(Query::text(kLongCaption)).linesShown().size(), 2u);
  EXPECT_EQ(h.get(Query::text("Walk")).textColor()->hex(), "#A99BEA");
  EXPECT_EQ(fillHex(h, "action.face"), "#251D57");
  EXPECT_EQ(fillHex(h, "action.lip"), "#33297A");
  EXPECT_TRUE(h.tap(Query::label("Walk")));
  EXPECT_EQ(pressed, 1);
}

TEST(RoomActionTest, APressSinksCirclesAndCaptionTogetherByThreePoints) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVRoomAction{.systemImage = "wind", .label = "Breathe", .action = [] {}});
  h.press(Query::text("Breathe"));
  // Moves time past the end of the press animation; measured straight after the press, the offset
  // could still be on its way.
  f.clock.advance(1);
  h.update();
  // The character at index 7 follows "action." and tells the two apart: 'f' for the face, which
  // moves 3, and 'l' for the lip, whose transform carries 3 points more and so reads 6.
  for (const char* id : {"action.face", "action.lip"})
    EXPECT_NEAR(h.get(Query::testId(id)).drawTransform().ty, id[7] == 'l' ? 6 : 3, 1e-9) << id;
  EXPECT_NEAR(h.get(Query::text("Breathe")).drawTransform().ty, 3, 1e-9);
  h.release(Query::text("Breathe"));
  f.clock.advance(1);
  h.update();
  EXPECT_NEAR(h.get(Query::text("Breathe")).drawTransform().ty, 0, 1e-9);
}

TEST(LockLineTest, ALockWhileLockedAClockOtherwiseReadAsOneLine) {
  for (const bool locked : {true, false}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVLockLine{.text = "Locked for 20 minutes", .locked = locked})
                               .accessibilityIdentifier("line"),
                           {.size = {390, 100}});
    EXPECT_EQ(symbolHex(h, locked ? "lock.fill" : "clock"), "#A99BEA") << locked;
    // An empty result means the symbol is not drawn, so the pair of checks rules out both symbols
    // showing together.
    EXPECT_EQ(symbolHex(h, locked ? "clock" : "lock.fill"), "") << locked;
    EXPECT_EQ(h.get(Query::testId("line")).frame(), ui::Rect(0, 0, 390, 44));
    EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
  }
}

TEST(LineDotsTest, TheCurrentDotIsAPillAndCountsOutOfRangeDrawSafely) {
  // Each dot and each gap is 6 wide, and the current dot adds 12. Four dots give 24 + 18 = 42, or
  // 54 with one current. An index of 4 or -1 matches no dot, so nothing is added. A negative count
  // draws nothing, and 1000 is cut to 100 dots.
  struct Case {
    int count, on;
    double width;
  } cases[] = {{4, 1, 54},
               {4, 4, 42},
               {4, -1, 42},
               {0, 0, 0},
               {-3, 0, 0},
               {std::numeric_limits<int>::min(), 0, 0},
               {1000, 0, 100 * 6 + 12 + 99 * 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVLineDots{.count = c.count, .on = c.on}, {.size = {1400, 40}});
    EXPECT_EQ(h.get(Query::testId("dots")).frame().width, c.width);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
  // The clamp is also checked directly on both sides of its range: just below zero gives 0, and
  // one over the limit gives 100.
  EXPECT_EQ(MVLineDots::shownCount(-1), 0);
  EXPECT_EQ(MVLineDots::shownCount(101), 100);
}

}  // namespace
}  // namespace MarvaneUrge
