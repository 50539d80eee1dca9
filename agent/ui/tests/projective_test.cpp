// Turns in depth: the projective map a turn gives, and the group that records it.

#include "agent/ui/projective.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

constexpr double kTurnPi = std::numbers::pi;

TEST(Projective, ATurnMapsPointsAsSeenInPerspective) {
  const Point anchor{50, 50};
  const Size size{100, 100};
  struct Case {
    const char* what;
    double radians;
    Axis3 axis;
    double perspective;
    Point from;
    std::optional<Point> to;
  } cases[] = {
      {"no turn", 0, {0, 1, 0}, 1, {80, 20}, Point{80, 20}},
      {"a zero axis turns nothing", 1, {0, 0, 0}, 1, {80, 20}, Point{80, 20}},
      {"a quarter turn flat folds onto the axis",
       kTurnPi / 2,
       {0, 1, 0},
       0,
       {80, 20},
       Point{50, 20}},
      {"about the screen's axis it is a plain turn",
       kTurnPi / 2,
       {0, 0, 1},
       1,
       {60, 50},
       Point{50, 60}},
      // 60 degrees about the vertical: the trailing edge goes back (depth -43.3), seen from
      // 100 in front, the leading edge comes forward.
      {"trailing edge away",
       kTurnPi / 3,
       {0, 1, 0},
       1,
       {100, 50},
       Point{50 + 25 / (1 + 0.5 * std::sqrt(3.0) / 2), 50}},
      {"leading edge near",
       kTurnPi / 3,
       {0, 1, 0},
       1,
       {0, 50},
       Point{50 - 25 / (1 - 0.5 * std::sqrt(3.0) / 2), 50}},
      // Past the eye: a point that would be seen from behind has no image.
      {"behind the eye", kTurnPi / 2, {0, 1, 0}, 4, {0, 50}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = rotation3D(c.radians, c.axis, anchor, 0, c.perspective, size).apply(c.from);
    ASSERT_EQ(got.has_value(), c.to.has_value()) << c.what;
    if (!got) continue;
    EXPECT_NEAR(got->x, c.to->x, 1e-9) << c.what;
    EXPECT_NEAR(got->y, c.to->y, 1e-9) << c.what;
  }
}

TEST(Projective, MapsCombineAndInvert) {
  const ProjectiveTransform turn = rotation3D(0.7, {1, 2, 0.5}, {30, 40}, 5, 1, {80, 60});
  const auto back = turn.inverted();
  ASSERT_TRUE(back);
  for (const Point p : {Point{0, 0}, Point{30, 40}, Point{75, 12}}) {
    const auto there = turn.apply(p);
    ASSERT_TRUE(there);
    const auto again = back->apply(*there);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->x, p.x, 1e-9);
    EXPECT_NEAR(again->y, p.y, 1e-9);
  }
  const auto moved = ProjectiveTransform::of(Transform::translation(3, 4))
                         .concatenating(ProjectiveTransform::of(Transform::scale(2, 2)))
                         .apply({1, 1});
  EXPECT_EQ(*moved, (Point{8, 10}));
  const ProjectiveTransform flattened{{0, 0, 0, 0, 0, 0, 0, 0, 1}};
  EXPECT_FALSE(flattened.inverted());
}

TEST(Projective, AGroupCarriesTheTurnOfTheViewInScreenPoints) {
  // The view is offset by (10, 0) when drawn: the turn, made about its centre in its own
  // points, is seen through that offset.
  testkit::ViewFixture f;
  Harness h = f.show(View(Color::rgb(1, 0, 0))
                         .frame(100, 100)
                         .accessibilityIdentifier("face")
                         .modifier(rotation3DEffect(kTurnPi / 3, {0, 1, 0}))
                         .offset(10, 0)
                         .padding(20),
                     {.size = {300, 300}});
  const auto maps = h.get(Query::testId("face")).projections();
  ASSERT_EQ(maps.size(), 1u);
  const ProjectiveTransform expected =
      ProjectiveTransform::of(Transform::translation(-10, 0))
          .concatenating(rotation3D(kTurnPi / 3, {0, 1, 0}, {70, 70}, 0, 1, {100, 100}))
          .concatenating(ProjectiveTransform::of(Transform::translation(10, 0)));
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(maps[0].m[i], expected.m[i], 1e-12) << i;
  // No turn, no group.
  Harness flat = f.show(View(Color::rgb(1, 0, 0))
                            .frame(10, 10)
                            .accessibilityIdentifier("flat")
                            .modifier(rotation3DEffect(0, {0, 1, 0})));
  EXPECT_TRUE(flat.get(Query::testId("flat")).projections().empty());
}

}  // namespace
