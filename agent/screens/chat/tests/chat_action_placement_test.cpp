// Where the action card goes beside its bubble, in the window of 800 × 700 points with the top
// limit at 60: below, above, squeezed with and without a kept top, the caret's reach and
// anchor, narrow windows, and the scrim's hole.

#include "agent/screens/chat/chat_action_placement.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/printers.hpp"

namespace MarvaneChat {
namespace {

using Side = MVChatActionPlacement::Side;

MVChatActionPlacement placeAt(bool outgoing, ui::Rect bubble, double keepsTop = 0,
                              double width = 800) {
  return MVChatActionPlacement::place({.outgoing = outgoing,
                                       .bubble = bubble,
                                       .top = 60,
                                       .bottom = 700,
                                       .width = width,
                                       .cardHeight = 289,
                                       .keepsTop = keepsTop});
}

TEST(ChatActionPlacementTest, TheCardGoesBelowAboveOrBetweenTheLimits) {
  struct Case {
    const char* name;
    bool outgoing;
    ui::Rect bubble;
    double keepsTop;
    Side side;
    double top;
    bool caret;
    bool neither;
    double left;
    double caretX;
  };
  const Case cases[] = {
      {"room below", false, {40, 100, 300, 80}, 0, Side::below, 180, true, false, 40, 13},
      {"room above only", true, {480, 500, 300, 60}, 0, Side::above, 202, true, false, 512, 237},
      {"neither, the top kept",
       false,
       {40, 80, 300, 560},
       24,
       Side::below,
       104,
       true,
       true,
       40,
       13},
      {"neither, the roomier side",
       false,
       {40, 80, 300, 560},
       0,
       Side::below,
       402,
       false,
       true,
       40,
       13},
      // Room above 308 is exactly enough; below 307 is not.
      {"above at the exact margin",
       false,
       {40, 368, 300, 25},
       0,
       Side::above,
       70,
       true,
       false,
       40,
       13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at = placeAt(c.outgoing, c.bubble, c.keepsTop);
    EXPECT_EQ(at.side, c.side);
    EXPECT_DOUBLE_EQ(at.top, c.top);
    EXPECT_EQ(at.caretShown, c.caret);
    EXPECT_EQ(at.fitsNeither, c.neither);
    EXPECT_DOUBLE_EQ(at.left, c.left);
    EXPECT_DOUBLE_EQ(at.caretX, c.caretX);
  }
}

TEST(ChatActionPlacementTest, TheHoleIsTheBubbleCutToTheLimits) {
  EXPECT_EQ(placeAt(false, {40, 100, 300, 80}).cut, ui::Rect(40, 100, 300, 80));
  // Partly under the top chrome: only the visible part.
  EXPECT_EQ(placeAt(false, {40, 20, 300, 80}).cut, ui::Rect(40, 60, 300, 40));
  // Wholly below the bottom limit: a hole of no height, and then no hole in the scrim.
  const auto gone = placeAt(false, {40, 720, 300, 80});
  EXPECT_EQ(gone.cut.height, 0);
  EXPECT_EQ(chatScrimPath({0, 0, 800, 700}, gone.cut), chatScrimPath({0, 0, 800, 700}, {}));
  // With a hole, a point inside the bubble is outside the filled scrim (even-odd).
  const ui::Path holed = chatScrimPath({0, 0, 800, 700}, {40, 100, 300, 80});
  EXPECT_TRUE(holed.evenOdd);
  EXPECT_FALSE(holed.contains({190, 140}));
  EXPECT_TRUE(holed.contains({190, 300}));
}

TEST(ChatActionPlacementTest, TheCaretStaysWithinItsReachAndAnchorsTheGrowth) {
  // Aimed far to the right of the card's edge, the caret stops at 240.
  EXPECT_DOUBLE_EQ(placeAt(false, {780, 100, 10, 40}, 0, 800).caretX, 240);
  // Hard against the left margin it keeps 10.
  EXPECT_DOUBLE_EQ(placeAt(false, {0, 100, 100, 40}).caretX, 10);
  EXPECT_DOUBLE_EQ(placeAt(true, {0, 100, 20, 40}).caretX, 10);
  EXPECT_EQ(placeAt(false, {40, 100, 300, 80}).anchor(), (ui::UnitPoint{22.0 / 268, 0}));
  EXPECT_EQ(placeAt(true, {480, 500, 300, 60}).anchor(), (ui::UnitPoint{246.0 / 268, 1}));
}

TEST(ChatActionPlacementTest, ANarrowWindowHoldsTheCardAtTheLeftMargin) {
  for (const double width : {288.0, 200.0}) {
    SCOPED_TRACE(width);
    EXPECT_DOUBLE_EQ(placeAt(false, {150, 100, 100, 40}, 0, width).left, 10);
    EXPECT_DOUBLE_EQ(placeAt(true, {150, 100, 100, 40}, 0, width).left, 10);
  }
}

}  // namespace
}  // namespace MarvaneChat
