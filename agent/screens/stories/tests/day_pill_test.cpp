// The brain story's day pill: the shared pop at its moments, the pill's reveal, its colours
// mixed by healing in both appearances, the calendar giving way to a check, its reserved width
// and its place on the stage.

#include "agent/screens/stories/day_pill.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneStories {
namespace {

namespace MVPalette = MarvaneDesign::MVPalette;
using ui::Query;

// The curve starts at scale 0.4 with no opacity, reaches 1.12 at 252 ms, which is 0.6 of its 420
// ms, and rests at 1 from 420 ms. Times outside the run are clamped: -5 gives the start pose, 9000
// the settled one, and NaN counts as the start.
TEST(PopKeys, ThePopRisesThroughItsOvershootAndSettles) {
  struct Case {
    double ms, scale, alpha;
  } cases[] = {{0, 0.4, 0},  {252, 1.12, 1}, {420, 1, 1},
               {9000, 1, 1}, {-5, 0.4, 0},   {std::nan(""), 0.4, 0}};
  for (const Case& c : cases) {
    const MVPopKeys::Pop p = MVPopKeys::at(c.ms);
    EXPECT_NEAR(p.scale, c.scale, 1e-12) << c.ms;
    EXPECT_NEAR(p.alpha, c.alpha, 1e-12) << c.ms;
  }
}

struct DayPillTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // The outer View carries the identifier for the whole pill, so its frame can be measured apart
  // from the face, calendar and label inside.
  ui::Harness show(const MVBrainFrame& frame, ui::ColorScheme scheme = ui::ColorScheme::light) {
    return f.show(ui::View(MVDayPill{.frame = frame,
                                     .label = [](int n) { return "Day " + std::to_string(n); }})
                      .accessibilityIdentifier("pill"),
                  {.size = {300, 100}, .appearance = scheme});
  }
};

TEST_F(DayPillTest, WithoutAPopThePillIsWholeAtItsOwnOpacity) {
  MVBrainFrame frame = MVBrainFrame::rest(MVBrainBeat::healing);
  frame.pill = 0.6;
  // With both clocks at -1 nothing is popping, so the face's opacity is frame.pill alone and its
  // scale is exactly 1; the calendar stays because no celebration has begun.
  frame.pillPop = -1;
  frame.done = -1;
  ui::Harness h = show(frame);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("brain-pill-face")).opacity(), 0.6);
  EXPECT_EQ(h.get(Query::testId("brain-pill-face")).drawTransform().a, 1);
  EXPECT_EQ(h.count(Query::testId("pill-calendar")), 1u);
  EXPECT_EQ(h.get(Query::testId("pill")).frame().height, 34);
}

TEST_F(DayPillTest, HealingMixesRedIntoGreenPerceptuallyInBothAppearances) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    // The halfway colours are mixed first and resolved for the appearance afterwards, so the
    // expectation follows the palette in light and dark alike.
    struct Case {
      double heal;
      ui::Color ink, tint;
    } cases[] = {
        {0, MVPalette::coral700, MVPalette::coral50},
        {1, MVPalette::leaf700, MVPalette::leaf100},
        {0.5, ui::mix(MVPalette::coral700, MVPalette::leaf700, 0.5),
         ui::mix(MVPalette::coral50, MVPalette::leaf100, 0.5)},
    };
    for (const Case& c : cases) {
      MVBrainFrame frame = MVBrainFrame::rest(MVBrainBeat::dulled);
      frame.pill = 1;
      frame.heal = c.heal;
      ui::Harness h = show(frame, scheme);
      EXPECT_EQ(h.get(Query::testId("brain-pill-day")).textColor()->hex(),
                c.ink.resolve(scheme).hex());
      EXPECT_EQ(h.get(Query::testId("brain-pill-face")).fillColor()->hex(),
                c.tint.resolve(scheme).hex());
    }
  }
}

TEST_F(DayPillTest, TheCelebrationSwapsTheCalendarForAPoppingCheck) {
  MVBrainFrame frame = MVBrainFrame::rest(MVBrainBeat::healing);
  // Zero already counts as running: on this first frame the calendar is gone and the check has the
  // pop's start pose, 0.4 in scale and invisible.
  frame.done = 0;
  ui::Harness h = show(frame);
  EXPECT_EQ(h.count(Query::testId("pill-calendar")), 0u);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("pill-check")).drawTransform().a, 0.4);
  EXPECT_EQ(h.get(Query::testId("pill-check")).opacity(), 0);
}

TEST_F(DayPillTest, TheLabelKeepsTheWidthOfDayNinety) {
  MVBrainFrame one = MVBrainFrame::rest(MVBrainBeat::healing);
  one.day = 1;
  MVBrainFrame ninety = one;
  ninety.day = 90;
  // Whole frames are compared, origin as well as size, so a pill that shifted between "Day 1" and
  // "Day 90" would fail just like one that widened.
  EXPECT_EQ(show(one).get(Query::testId("pill")).frame(),
            show(ninety).get(Query::testId("pill")).frame());
}

TEST_F(DayPillTest, OnTheAxisTheSceneGrowthIsUndoneElseThePillMovesRight) {
  // On the axis the pill is drawn at 1 / grow, so 2 gives 0.5, but it is never enlarged: 0.5 gives
  // 1, not 2. NaN also falls back to 1. Off the axis a growth of 2 leaves the scale at 1 and the
  // pill shifts by 44.5.
  struct Case {
    bool onAxis;
    double grow, scale, dx;
  } cases[] = {
      {true, 2, 0.5, 0}, {true, 0.5, 1, 0}, {false, 2, 1, 44.5}, {true, std::nan(""), 1, 0}};
  for (const Case& c : cases) {
    ui::Harness h = f.show(mvDayPillPlace(ui::View(MarvaneDesign::MVPalette::leaf100)
                                              .frame(100, 34)
                                              .accessibilityIdentifier("placed"),
                                          {.onAxis = c.onAxis, .grow = c.grow}),
                           {.size = {300, 100}});
    const ui::Transform t = h.get(Query::testId("placed")).drawTransform();
    EXPECT_DOUBLE_EQ(t.a, c.scale) << c.grow;
    if (!c.onAxis) {
      EXPECT_EQ(t.tx, c.dx);
    }
  }
}

}  // namespace
}  // namespace MarvaneStories
