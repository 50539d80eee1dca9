// Turns in depth composed into one: the same map as the nested turns, recorded on one group.

#include "agent/ui/turns_in_depth.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// Checks that two turns composed by turnsInDepthEffect draw the same as two nested
// rotation3DEffect modifiers. Both forms here turn across about the centre first and then down
// about the bottom edge, with the same perspective, so their projections can be compared point by
// point. A flat result is checked for missing, undrawable and zero turns.
View turnedSquare(bool composed, double across, double down) {
  const View square = View(Color::rgb(0.2, 0.4, 0.8)).frame(120, 80).accessibilityIdentifier("sq");
  if (composed)
    return square.modifier(turnsInDepthEffect(
        {{.radians = across, .axis = {0, 1, 0}, .perspective = 0.5},
         {.radians = down, .axis = {1, 0, 0}, .anchor = UnitPoint::bottom(), .perspective = 0.5}}));
  return square.modifier(rotation3DEffect(across, {0, 1, 0}, UnitPoint::center(), 0, 0.5))
      .modifier(rotation3DEffect(down, {1, 0, 0}, UnitPoint::bottom(), 0, 0.5));
}

TEST(TurnsInDepth, ComposedTurnsMapPointsAsTheNestedOnesDoWithOneWarp) {
  testkit::ViewFixture f;
  Harness nested = f.show(turnedSquare(false, 0.4, -0.3), {.size = {200, 200}});
  Harness one = f.show(turnedSquare(true, 0.4, -0.3), {.size = {200, 200}});
  const auto both = nested.get(Query::testId("sq")).projections();
  const auto composed = one.get(Query::testId("sq")).projections();
  ASSERT_EQ(both.size(), 2u);
  ASSERT_EQ(composed.size(), 1u);
  EXPECT_FALSE(composed[0].isAffine());
  for (const Point p : {Point{0, 0}, Point{120, 0}, Point{60, 40}, Point{120, 80}, Point{7, 71}}) {
    // projections() lists the inner turn first, so a point goes through both[0] and its result
    // through both[1]. apply gives an optional, checked before it is read.
    const auto inner = both[0].apply(p);
    ASSERT_TRUE(inner);
    const auto viaBoth = both[1].apply(*inner);
    const auto viaOne = composed[0].apply(p);
    ASSERT_TRUE(viaBoth && viaOne);
    EXPECT_NEAR(viaOne->x, viaBoth->x, 1e-9) << p.x << "," << p.y;
    EXPECT_NEAR(viaOne->y, viaBoth->y, 1e-9) << p.x << "," << p.y;
  }
}

TEST(TurnsInDepth, NoTurnOrTurnsThatCannotBeDrawnLeaveTheViewFlat) {
  EXPECT_EQ(turnsInDepth({}, {0, 0, 100, 100}), ProjectiveTransform{});
  // An axis of length zero has no direction and NaN is no angle, so both turns are dropped and do
  // not spoil the map.
  EXPECT_EQ(turnsInDepth({{.radians = 0.5, .axis = {0, 0, 0}}, {.radians = std::nan("")}},
                         {0, 0, 100, 100}),
            ProjectiveTransform{});
  testkit::ViewFixture f;
  // Zero angles record no projection at all, rather than one that changes nothing.
  Harness h = f.show(turnedSquare(true, 0, 0), {.size = {200, 200}});
  EXPECT_TRUE(h.get(Query::testId("sq")).projections().empty());
}

}  // namespace
