// The curved line between two stones of the challenge path.

#include "agent/screens/challenge_page/path_line.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

// Checks the line between two stones in three respects: the stroke each look gets, the shape of
// the curve and how much of it is drawn at a given progress. Most of it goes through the stroke
// items of the display list, where a finished line is a single stroke; the control points are read
// straight from curve(). The line is decoration and leaves the accessibility tree empty.
TEST(PathLineTest, EachLookStrokesItsInkWidthAndDashInBothAppearances) {
  struct Case {
    MVPathLineLook look;
    const char* light;
    const char* dark;
    double width;
    std::vector<double> dash;
  };
  // An empty dash is a solid line. Round caps add half the width to both ends of a dash, so the
  // seed look's 3 on and 12 off at width 7 appears as 10 on and 5 off, and the ahead look's 2 and
  // 14 as 9 and 7.
  const Case cases[] = {{MVPathLineLook::passed, "#C4F28C", "#2E5A3E", 10, {}},
                        {MVPathLineLook::seed, "#DDB68C", "#7A5A3A", 7, {3, 12}},
                        {MVPathLineLook::muted, "#DBD8E6", "#3A3940", 7, {}},
                        {MVPathLineLook::ahead, "#C7C4D3", "#4D4C54", 7, {2, 14}}};
  for (const Case& c : cases)
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(MVPathLine{.from = {50, 0}, .to = {150, 100}, .look = c.look},
                             {.size = {200, 100}, .appearance = scheme});
      const auto strokes = probe::strokes(h);
      ASSERT_EQ(strokes.size(), 1u);
      const auto& stroke = std::get<ui::StrokeItem>(strokes[0]->content);
      EXPECT_EQ(ui::solidColor(stroke.paint)->hex(),
                scheme == ui::ColorScheme::light ? c.light : c.dark);
      EXPECT_EQ(stroke.style.lineWidth, c.width);
      EXPECT_EQ(stroke.style.dash, c.dash);
      EXPECT_EQ(stroke.style.lineCap, ui::LineCap::round);
      EXPECT_TRUE(h.accessibilityTree().children.empty());
    }
}

TEST(PathLineTest, TheCurveLeavesAndArrivesVerticallyAndProgressTrimsItFromTheStart) {
  const MVPathLine line{.from = {50, 0}, .to = {150, 100}};
  const ui::Path curve = line.curve();
  ASSERT_EQ(curve.elements().size(), 2u);
  // The control points sit at half the height, (0 + 100) / 2 = 50, straight below the start and
  // straight above the end. That makes the curve vertical where it meets each stone.
  EXPECT_EQ(curve.elements()[1].p[0], (ui::Point{50, 50}));
  EXPECT_EQ(curve.elements()[1].p[1], (ui::Point{150, 50}));

  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double progress;
    std::size_t strokes;
    double lowest;  // how far down the drawn part reaches
  };
  // Progress is held between 0 and 1, and NaN counts as 0. At 0 there is no stroke at all, so the
  // round cap leaves no dot; at 0.5 the symmetric curve has come down to 50 of 100.
  for (const Case& c : {Case{0, 0, 0}, Case{nan, 0, 0}, Case{-1, 0, 0}, Case{0.5, 1, 50},
                        Case{1, 1, 100}, Case{3, 1, 100}}) {
    SCOPED_TRACE(c.progress);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVPathLine{.from = {50, 0}, .to = {150, 100}, .progress = c.progress},
                           {.size = {200, 100}});
    const auto strokes = probe::strokes(h);
    ASSERT_EQ(strokes.size(), c.strokes);
    if (c.strokes) {
      EXPECT_NEAR(std::get<ui::StrokeItem>(strokes[0]->content).path.bounds().maxY(), c.lowest,
                  0.5);
    }
  }
  // Two points that share their x give a straight, vertical line.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVPathLine{.from = {80, 0}, .to = {80, 90}}, {.size = {200, 100}});
  const ui::Rect bounds = std::get<ui::StrokeItem>(probe::strokes(h)[0]->content).path.bounds();
  // The bounds are those of the path without its stroke width, so a straight drop measures exactly
  // 0 across.
  EXPECT_EQ(bounds.width, 0);
}

}  // namespace
}  // namespace MarvaneChallengePage
