// The moon ring: its circle fitted into the frame, its line width, and the arc's share.

#include "agent/kit/design/controls/moon_ring.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Draws the moon ring in a harness and measures the strokes it leaves. ringStroke finds the first
// stroke drawn by the view with the given identifier and writes its path's bounds, with the item's
// transform applied; if there is none it returns null and leaves bounds untouched, so callers
// assert on the pointer first. The tests then check geometry and colours, and how a fraction
// becomes the arc's share.
const ui::StrokeItem* ringStroke(ui::Harness& h, const char* id, ui::Rect* bounds) {
  for (const ui::DisplayItem* item : h.get(Query::testId(id)).drawn())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item->content)) {
      *bounds = stroke->path.transformed(item->transform).bounds();
      return stroke;
    }
  return nullptr;
}

TEST(MoonRingTest, TheCircleFitsTheFrameAndTheLineIsInHundredthsOfItsSide) {
  ui::testkit::ViewFixture f;
  // The circle uses the shorter side, 120, so a stroke of 11 is 11 × 120 / 100 = 13.2 points wide.
  // It is centred across the 200-point width, which leaves 40 on the left.
  ui::Harness h = f.show(ui::View(MVMoonRing{.fraction = 1, .stroke = 11}).frame(200, 120),
                         {.size = {200, 120}});
  ui::Rect bounds;
  const ui::StrokeItem* track = ringStroke(h, "moon.track", &bounds);
  ASSERT_NE(track, nullptr);
  EXPECT_NEAR(track->style.lineWidth, 13.2, 1e-9);
  EXPECT_NEAR(bounds.x, 40 + 7.2, 1e-6);
  EXPECT_NEAR(bounds.y, 7.2, 1e-6);
  // These are the bounds of the path's centre line: 120 less 7.2 at either end. Half the line
  // width, 6.6, lies outside it and still fits the frame.
  EXPECT_NEAR(bounds.width, 105.6, 1e-6);
  EXPECT_EQ(ui::solidColor(track->paint)->hex(), "#33297A");
  const ui::StrokeItem* arc = ringStroke(h, "moon.arc", &bounds);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(ui::solidColor(arc->paint)->hex(), "#FFD76A");
  EXPECT_EQ(arc->style.lineCap, ui::LineCap::round);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(MoonRingTest, TheArcShowsItsShareWithinTheRing) {
  struct Case {
    double fraction, share, opacity;
  };
  // Fractions are clamped to 0 to 1 and NaN counts as 0. At a share of 0 the arc is made
  // transparent, since a round line cap can leave a dot even on a path with no length.
  const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {0.25, 0.25, 1},
                        {1, 1, 1},  {4, 1, 1}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MVMoonRing::arcShare(c.fraction), c.share) << c.fraction;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVMoonRing{.fraction = c.fraction}).frame(24, 24));
    EXPECT_EQ(h.get(Query::testId("moon.arc")).opacity(), c.opacity) << c.fraction;
  }
}

}  // namespace
}  // namespace MarvaneDesign
