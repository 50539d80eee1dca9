// The path across a row: where each piece runs, solid behind and dotted ahead in both
// appearances, cut at the row's edges; and the band's filler that shares a row by `from`.

#include "agent/screens/trail/trail_segments.hpp"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "agent/screens/trail/trail_gap.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

// The strokes on the display list in drawing order, copied so the tests can index them. Other
// items are dropped, so a count checked on the result covers strokes alone.
std::vector<ui::StrokeItem> strokes(ui::Harness& h) {
  std::vector<ui::StrokeItem> out;
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) out.push_back(*s);
  return out;
}

// A piece is given as shift and height at its start, then the same at its end. The second argument
// is taken off the heights, and the third is the row's width, from which shifts become points.
TEST(TrailSegmentsTest, OutlineLeavesAndEntersVerticallyOrRunsStraight) {
  const ui::Path curve = MVTrailSegments::outline({-1, 10, 1, 90, false, false}, 4, 390);
  ASSERT_EQ(curve.elements().size(), 2u);
  EXPECT_EQ(curve.elements()[0].p[0], ui::Point(127, 6));
  // Both control points are at half height, (10 + 90) / 2 − 4 = 46, each straight above or below
  // its own end. That makes the curve vertical at both ends, so pieces join without a kink.
  EXPECT_EQ(curve.elements()[1].p[0], ui::Point(127, 46));
  EXPECT_EQ(curve.elements()[1].p[1], ui::Point(263, 46));
  EXPECT_EQ(curve.elements()[1].p[2], ui::Point(263, 86));
  const ui::Path line = MVTrailSegments::outline({0.5, -30, 0.5, 40, true, true}, 0, 200);
  ASSERT_EQ(line.elements().size(), 2u);
  EXPECT_EQ(line.elements()[1].op, ui::Path::Op::line);
  // In a row 200 wide, shift 0.5 is 100 + 34 = 134. The height of −30 is kept as it is: the
  // outline itself does not cut at the row's edge.
  EXPECT_EQ(line.elements()[0].p[0], ui::Point(134, -30));
  EXPECT_EQ(line.elements()[1].p[0], ui::Point(134, 40));
}

TEST(TrailSegmentsTest, PassedIsSolidAheadIsDottedInEachAppearance) {
  struct Case {
    ui::ColorScheme scheme;
    const char *passed, *ahead;
  };
  for (const Case& c : {Case{ui::ColorScheme::light, "#C4F28C", "#C7C4D3"},
                        Case{ui::ColorScheme::dark, "#2E5A3E", "#4D4C54"}}) {
    ui::testkit::ViewFixture f;
    // The first piece is passed and the second lies ahead; their strokes are expected in this same
    // order.
    ui::Harness h = f.show(ui::View(MVTrailSegments{.segments = {{0, 0, 1, 82, true, false},
                                                                 {1, 20, 1, 60, false, true}}})
                               .frame(390, 82),
                           {.size = {390, 82}, .appearance = c.scheme});
    const auto lines = strokes(h);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::get<ui::RGBA>(lines[0].paint).hex(), c.passed);
    EXPECT_EQ(lines[0].style.lineWidth, 10);
    EXPECT_EQ(lines[0].style.lineCap, ui::LineCap::round);
    EXPECT_TRUE(lines[0].style.dash.empty());
    EXPECT_EQ(std::get<ui::RGBA>(lines[1].paint).hex(), c.ahead);
    EXPECT_EQ(lines[1].style.lineWidth, 7);
    EXPECT_EQ(lines[1].style.lineCap, ui::LineCap::round);
    // Round caps add half the line width at each end of a dash, so a mark of 2 on a 7 wide line
    // shows as 9 long, with 14 − 7 = 7 clear between marks.
    EXPECT_EQ(lines[1].style.dash, (std::vector<double>{2, 14}));
  }
}

// The piece starts 70 above its row. The surface is 300 tall and the row 102, so a clip with the
// row's bounds has to come from the row's path and not from the surface.
TEST(TrailSegmentsTest, PiecesReachingBeyondTheRowAreCutAtItsEdges) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVTrailSegments{.segments = {{1, -70, 1, 61, true, true}}}).frame(390, 102),
             {.size = {390, 300}});
  bool clipped = false;
  // Other groups may be on the list, so one with the right clip is enough.
  for (const auto& item : h.displayList())
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      clipped = clipped || (g->clip && g->clip->bounds() == ui::Rect(0, 0, 390, 102));
  EXPECT_TRUE(clipped);
  // The path is decoration and must add nothing for assistive technology to read.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

// The filler draws the lower part of a band 120 tall: it starts 68 down and is 52 high, and 68 +
// 52 = 120 reaches the band's end.
TEST(TrailGapTest, DrawsTheBandRowsPathFromItsShiftAtItsHeight) {
  const MVTrailRowGeo band{120, -1, 0, {{0.5, -20, -0.5, 140, false, false}}};
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::View(MVTrailGap{.geo = band, .from = 68, .height = 52}).accessibilityIdentifier("gap"),
      {.size = {300, 200}});
  EXPECT_EQ(h.get(ui::Query::testId("gap")).frame(), ui::Rect(0, 0, 300, 52));
  const auto lines = strokes(h);
  ASSERT_EQ(lines.size(), 1u);
  // Across, 150 + 0.5 × 68 = 184; down, −20 − 68 = −88. Taking the start off each height keeps
  // this part of the path in line with the part drawn above it.
  EXPECT_EQ(lines[0].path.elements()[0].p[0], ui::Point(184, -88));
}

}  // namespace
}  // namespace MarvaneTrail
