// The moon glow's three discs, and the slow confetti: where its pieces are, how it fades, how
// wide it spreads, that touches pass through it and that it stops redrawing.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "agent/screens/urge/moon_glow.hpp"
#include "agent/screens/urge/slow_confetti.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using Piece = MVSlowConfetti::Piece;
using ui::Query;
using urge_testing::fills;

TEST(MoonGlowTest, ThreeDiscsCentredLowScaleWithTheDesignHeight) {
  struct Case {
    double height, frame, centre, r0, r1, r2;
  } cases[] = {{206, 214, 156.32, 172, 128, 88}, {103, 111, 82.16, 86, 64, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVMoonGlow{.height = c.height}, {.size = {390, 400}});
    EXPECT_EQ(h.get(Query::testId("glow")).frame(), ui::Rect(0, 0, 390, c.frame));
    const auto discs = fills(h, "glow");
    ASSERT_EQ(discs.size(), 3u);
    const double radii[] = {c.r0, c.r1, c.r2};
    const char* hexes[] = {"#1B1540", "#251D57", "#33297A"};
    for (int i = 0; i < 3; ++i) {
      // These are the bounds of the whole circle: the largest, centred at 156.32 with radius 172,
      // reaches past the 214-point frame and is still 344 wide.
      EXPECT_NEAR(discs[i].bounds.width, 2 * radii[i], 1e-6);
      EXPECT_NEAR(discs[i].bounds.midY(), c.centre, 1e-6);
      EXPECT_NEAR(discs[i].bounds.midX(), 195, 1e-6);
      EXPECT_EQ(discs[i].hex, hexes[i]);
    }
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(SlowConfettiTest, PiecesStartAtTheirPlacesInTheirCycles) {
  const auto start = MVSlowConfetti::frame(0, {390, 844});
  ASSERT_EQ(start.pieces.size(), 14u);
  EXPECT_EQ(start.opacity, 0.85);
  const Piece& first = start.pieces[0];
  EXPECT_EQ(first.shape, Piece::Shape::disc);
  EXPECT_EQ(first.centre.x, 18);
  EXPECT_EQ(first.centre.y, -220);
  EXPECT_EQ(first.turn, 0);
  EXPECT_EQ(first.colour, 0);
  // Piece 7: a green slip at x 39 from −181, 9.1 seconds into a 13.5-second fall.
  const Piece& seventh = start.pieces[7];
  EXPECT_EQ(seventh.shape, Piece::Shape::slip);
  EXPECT_EQ(seventh.colour, 2);
  EXPECT_EQ(seventh.centre.x, 39);
  // The share of the fall done at time 0, about 0.674. The piece has come 844 × 0.674 × 1.3, about
  // 740, from −181, so it stands near 559, and it has made that same share of one and a half
  // turns.
  const double p = 9.1 / 13.5;
  EXPECT_NEAR(seventh.centre.y, 844 * p * 1.3 - 181, 1e-6);
  EXPECT_NEAR(seventh.turn, p * 3 * std::numbers::pi, 1e-9);
  // A full cycle later a piece is back at its start.
  EXPECT_NEAR(MVSlowConfetti::frame(9000, {390, 844}).pieces[0].centre.y, -220, 1e-6);
}

// At 13.0 seconds, halfway through the fade, half of 0.85 is left: 0.425. From 13.5 on the frame
// holds no pieces at all, and a NaN or infinite time gets the same empty frame rather than pieces
// at meaningless places.
TEST(SlowConfettiTest, TheShowFadesOverItsLastSecondAndTheWidthSpreadsOnlyThePlaces) {
  struct Case {
    double ms, opacity;
    std::size_t pieces;
  } cases[] = {{12'500, 0.85, 14},
               {13'000, 0.425, 14},
               {13'500, 0, 0},
               {20'000, 0, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0, 0},
               {std::numeric_limits<double>::infinity(), 0, 0}};
  for (const Case& c : cases) {
    const auto frame = MVSlowConfetti::frame(c.ms, {390, 844});
    EXPECT_NEAR(frame.opacity, c.opacity, 1e-12) << c.ms;
    EXPECT_EQ(frame.pieces.size(), c.pieces) << c.ms;
  }
  const auto wide = MVSlowConfetti::frame(0, {780, 844});
  // Piece 1 stands at 71 when the width is 390; twice the width doubles that to 142, while its
  // height is left as it was.
  EXPECT_EQ(wide.pieces[1].centre.x, 2 * (18 + 53));
  EXPECT_EQ(wide.pieces[1].centre.y, MVSlowConfetti::frame(0, {390, 844}).pieces[1].centre.y);
  // Before the start (a clock that stepped back) the pieces stay within their falls.
  for (const Piece& piece : MVSlowConfetti::frame(-500, {390, 844}).pieces) {
    // A remainder keeps its sign in C++, so a negative time must not reach the turn as it is; it
    // would come out below 0.
    EXPECT_GE(piece.turn, 0);
    EXPECT_LT(piece.turn, 3 * std::numbers::pi);
  }
}

TEST(SlowConfettiTest, ItDrawsOverAButtonThatStillTakesThePressThenStopsAfterThirteenAndAHalf) {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  ui::Harness h = f.show(ui::ZStack({ui::Button(ui::View(ui::Color::hex(0x251D57)).frame(390, 844),
                                                [&] { ++pressed; }),
                                     ui::View(MVSlowConfetti{})}),
                         {.size = {390, 844}});
  EXPECT_EQ(fills(h, "confetti").size(), 14u);
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);  // the button alone
  ui::InputRouter input(h.host());
  input.pointerDown({195, 422}, 0);
  input.pointerUp({195, 422}, 0.05);
  h.update();
  EXPECT_EQ(pressed, 1);
  f.clock.advance(6);
  h.update();
  EXPECT_EQ(fills(h, "confetti").size(), 14u);
  // 6 + 7.6 = 13.6 seconds, just past the end of the show.
  f.clock.advance(7.6);
  h.update();
  EXPECT_TRUE(fills(h, "confetti").empty());
  // Finished: no more redraws are asked for.
  h.update();
  // With no next update time the window can rest; a clock left running would keep redrawing an
  // empty picture.
  EXPECT_FALSE(h.host().nextUpdateTime().has_value());
}

TEST(SlowConfettiTest, ConfettiTakenAwayBeforeItsEndWritesNothingThenOrLater) {
  ui::testkit::ViewFixture f;
  int builds = 0;
  auto page = [&](bool confetti) {
    std::vector<ui::View> children{ui::View(urge_testing::BuildTally{&builds})};
    if (confetti) children.push_back(MVSlowConfetti{});
    return f.placed(ui::ZStack(std::move(children)));
  };
  ui::Harness h(page(true), f.options({390, 844}));
  h.update();
  // Three seconds in, the pieces are still falling, so the removal cuts the show in the middle.
  f.clock.advance(3);
  h.update();
  builds = 0;
  h.host().setRoot(page(false));
  h.update();
  EXPECT_EQ(builds, 1);
  // Twenty seconds goes well past the show's end, so a leftover wait would ask for an update here.
  f.clock.advance(20);
  EXPECT_FALSE(h.needsUpdate());
}

}  // namespace
}  // namespace MarvaneUrge
