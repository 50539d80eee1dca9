// The join key's tick, drawn part way.

#include "agent/screens/challenge_cards/join_tick.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

// Checks the tick as geometry and then as a drawn view. The points function turns a drawn share
// into a line that starts at the left, turns at the corner and ends at the upper right; the view
// strokes whatever points it gets.
TEST(JoinTickTest, TheShortStrokeIsDrawnFirstThenTheLongOne) {
  const double w = 100;
  const double ab = std::hypot(25, 23), bc = std::hypot(44, 49);
  struct Case {
    double drawn;
    std::vector<ui::Point> points;
  };
  // The share is measured along the path's length, so the corner falls at about 0.34 and not at a
  // half: the short stroke is about 34 long and the long one about 66.
  const double half = ab / (ab + bc);  // the corner
  // Half of the short stroke ends midway, at (28.5, 64.5). Exactly at the corner there are two
  // points, with no empty third segment. A share of 3 is held to 1, and NaN draws nothing.
  const Case cases[] = {
      {0, {}},
      {std::numeric_limits<double>::quiet_NaN(), {}},
      {half / 2, {{16, 53}, {28.5, 64.5}}},
      {half, {{16, 53}, {41, 76}}},
      {1, {{16, 53}, {41, 76}, {85, 27}}},
      {3, {{16, 53}, {41, 76}, {85, 27}}},
  };
  for (const Case& c : cases) {
    const auto pts = MVJoinTick::points(c.drawn, w);
    ASSERT_EQ(pts.size(), c.points.size()) << c.drawn;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      EXPECT_NEAR(pts[i].x, c.points[i].x, 1e-9) << c.drawn << " #" << i;
      EXPECT_NEAR(pts[i].y, c.points[i].y, 1e-9) << c.drawn << " #" << i;
    }
  }
}

TEST(JoinTickTest, ItStrokesInWhiteWithRoundEndsAndIsSilent) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVJoinTick{.drawn = 1}).frame(22, 22), {.size = {22, 22}});
  std::optional<ui::StrokeItem> stroke;
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) stroke = *s;
  ASSERT_TRUE(stroke);
  EXPECT_EQ(ui::solidColor(stroke->paint)->hex(), "#FFFFFF");
  EXPECT_EQ(stroke->style.lineWidth, 3);
  EXPECT_EQ(stroke->style.lineCap, ui::LineCap::round);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  // With round ends even a stroke of no length can leave a dot, so at 0 no stroke may be issued.
  ui::Harness none = f.show(ui::View(MVJoinTick{.drawn = 0}).frame(22, 22), {.size = {22, 22}});
  for (const auto& item : none.displayList())
    EXPECT_FALSE(std::holds_alternative<ui::StrokeItem>(item.content));
}

}  // namespace
}  // namespace MarvaneChallengeCards
