// The action card's motion rules at the progress values where they turn: the list's fade and
// the grid's gate swapping at half way, each grid row's stagger, the edge fades' threshold, the
// pages' slide; and the grid's scroll edges.

#include "agent/screens/chat/chat_card_motion.hpp"

#include <gtest/gtest.h>

namespace MarvaneChat {
namespace {

namespace Rules = MVChatMotionRules;

// Checks the motion rules as plain functions of a progress p from 0 to 1, with no view or clock
// involved. Each rule returns a look made of opacity, offset and whether the part is hidden or
// takes presses. The tables sample the points where a curve starts, ends or is clamped, and the
// pairs that trade places are checked together at the same p.
TEST(ChatCardMotionTest, TheListAndTheGridTradePressesAtHalfWay) {
  struct Case {
    double p;
    double listOpacity;
    bool listPresses;
  };
  // The opacity is 1 - 3p, so 0.25 at a quarter and zero from a third on. Presses change hands
  // later, at 0.5, which belongs to the grid.
  const Case cases[] = {{0, 1, true},    {0.25, 0.25, true}, {1.0 / 3, 0, true},
                        {0.45, 0, true}, {0.5, 0, false},    {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    const auto list = Rules::listFade(c.p);
    const auto grid = Rules::pickerGate(c.p);
    EXPECT_NEAR(list.opacity, c.listOpacity, 1e-12);
    EXPECT_EQ(list.takesPresses, c.listPresses);
    EXPECT_EQ(list.hidden, !c.listPresses);
    // Never both, never neither.
    EXPECT_NE(grid.takesPresses, list.takesPresses);
    EXPECT_EQ(grid.hidden, !grid.takesPresses);
    // The gate leaves the opacity at 1 because the grid's rows fade one by one through stagger.
    EXPECT_EQ(grid.opacity, 1);
  }
}

TEST(ChatCardMotionTest, GridRowsFadeAndRiseOneAfterAnother) {
  struct Case {
    double p;
    int row;
    double opacity;
  };
  // The values follow 2p - 0.2 for each row, clamped to 0 and 1: row 1 at 0.25 gives 0.5 - 0.2 =
  // 0.3. The delay stops growing at row 4, so row 7 matches it at 0.2 when p is 0.5, and a
  // negative row is harmless.
  const Case cases[] = {{0, 0, 0},     {0, 7, 0},   {0.25, 0, 0.5}, {0.25, 1, 0.3}, {0.5, 4, 0.2},
                        {0.5, 7, 0.2}, {0.9, 4, 1}, {1, 0, 1},      {1, 7, 1},      {0.5, -3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " row " << c.row);
    const auto look = Rules::stagger(c.p, c.row);
    EXPECT_NEAR(look.opacity, c.opacity, 1e-12);
    EXPECT_NEAR(look.dy, (1 - c.opacity) * 10, 1e-12);
  }
}

TEST(ChatCardMotionTest, EdgeFadesShowOnlyPastTheThreshold) {
  EXPECT_EQ(Rules::fadeStrength(0).opacity, 0);
  // The threshold itself still gives nothing; just past it the strength is passed on unchanged.
  EXPECT_EQ(Rules::fadeStrength(0.01).opacity, 0);
  EXPECT_DOUBLE_EQ(Rules::fadeStrength(0.011).opacity, 0.011);
  EXPECT_DOUBLE_EQ(Rules::fadeStrength(1).opacity, 1);
}

TEST(ChatCardMotionTest, ThePagesSlideAndExactlyOneIsInFront) {
  const double travel = 268 * 0.32;
  struct Case {
    double p;
    double outOpacity;
    double inOpacity;
  };
  // The outgoing page fades as 1 - p / 0.45 and the incoming one as (p - 0.25) / 0.6, so both are
  // partly visible between 0.25 and 0.45.
  const Case cases[] = {{0, 1, 0},
                        {0.25, 1 - 0.25 / 0.45, 0},
                        {0.45, 0, 0.2 / 0.6},
                        {0.5, 0, 0.25 / 0.6},
                        {0.85, 0, 1},
                        {1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    const auto out = Rules::pageOut(c.p, travel);
    const auto in = Rules::pageIn(c.p, travel);
    EXPECT_NEAR(out.opacity, c.outOpacity, 1e-12);
    EXPECT_NEAR(in.opacity, c.inOpacity, 1e-12);
    EXPECT_DOUBLE_EQ(out.dx, -c.p * travel);
    // Both offsets move at the same rate, so the pages stay exactly one travel apart throughout.
    EXPECT_DOUBLE_EQ(in.dx, (1 - c.p) * travel);
    EXPECT_EQ(out.dy, 0);
    EXPECT_NE(out.takesPresses, in.takesPresses);
    EXPECT_EQ(out.takesPresses, c.p < 0.5);
    EXPECT_EQ(in.hidden, c.p < 0.5);
  }
}

TEST(ChatCardMotionTest, ScrollEdgesSayWhereMoreLies) {
  const MVChatScrollEdges::Geometry top{.offset = 0, .contentHeight = 600, .containerHeight = 200};
  EXPECT_EQ(MVChatScrollEdges::of(top), (MVChatScrollEdges{.up = false, .down = true}));
  MVChatScrollEdges::Geometry end = top;
  // 400 scrolled plus 200 visible reaches the content's 600, so nothing more lies below.
  end.offset = 400;
  EXPECT_EQ(MVChatScrollEdges::of(end), (MVChatScrollEdges{.up = true, .down = false}));
  const MVChatScrollEdges::Geometry fits{.offset = 0, .contentHeight = 150, .containerHeight = 200};
  EXPECT_EQ(MVChatScrollEdges::of(fits), MVChatScrollEdges{});
}

}  // namespace
}  // namespace MarvaneChat
