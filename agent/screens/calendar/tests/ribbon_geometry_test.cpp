// Day marks and the ribbon's geometry: the vertical layout, the step and scale of a day slot,
// mirrored positions, and the today disc and band that grow without jumps.

#include "agent/screens/calendar/ribbon_geometry.hpp"

#include <gtest/gtest.h>

namespace MarvaneCalendar {
namespace {

using Direction = MVRibbonGeometry::Direction;

TEST(RibbonGeometry, WhatStandsAboveTheMarksSetsTheVerticalLayout) {
  struct Row {
    MVRibbonGeometry::Headroom headroom;
    double markY, labelY, height;
  };
  // The label line sits 17 below the marks and the height ends 22 below that, so only markY
  // depends on the headroom: 60, 77, 99 with the mascot and 16, 33, 55 with nothing above. When
  // both flags are set the ember's larger room wins and the two are not added up.
  const Row rows[] = {{{.ember = true, .bandLabel = true}, 60, 77, 99},
                      {{.ember = true}, 60, 77, 99},
                      {{.bandLabel = true}, 40, 57, 79},
                      {{}, 16, 33, 55}};
  for (const Row& r : rows) {
    const MVRibbonGeometry g(31, 800, Direction::leftToRight, r.headroom);
    EXPECT_EQ(g.markY, r.markY);
    EXPECT_EQ(g.labelY, r.labelY);
    EXPECT_EQ(g.height, r.height);
  }
  // A count below one is raised to one, so the step never divides by zero or turns negative: -4
  // days in 300 points give a single slot 300 wide.
  EXPECT_EQ(MVRibbonGeometry(0, 300, Direction::leftToRight, {}).count, 1);
  EXPECT_EQ(MVRibbonGeometry(-4, 300, Direction::leftToRight, {}).step(), 300);
}

TEST(RibbonGeometry, TheStepSetsCompactnessScaleTodayDiscAndBand) {
  struct Row {
    int count;
    double width;
    bool compact;
    double scale, todayDiameter, bandHeight;
  };
  // The step is width / count, and the scale is step / 26 held between 0.5 and 1. For 31 days in
  // 280 the step is about 9.03, whose 0.35 is raised to 0.5; 10 days in 2600 stay at 1. The disc
  // is 24 times the scale but at least 18, the band 30 times but at least 20, so the band starts
  // growing at 2/3 and the disc only at 0.75. Compactness goes by the step as well: 8 is compact,
  // 9.03 is not.
  const Row rows[] = {
      {31, 280, false, 0.5, 18, 20},
      {31, 800, false, 800.0 / 31 / 26, 24 * 800.0 / 31 / 26, 30 * 800.0 / 31 / 26},
      {30, 240, true, 0.5, 18, 20},
      {10, 260, false, 1, 24, 30},
      {10, 2600, false, 1, 24, 30},
      {10, 0.75 * 260, false, 0.75, 18, 22.5},  // k = 0.75: the disc has not grown yet
      {10, 260 * 2.0 / 3, false, 2.0 / 3, 18, 20},
      {10, 0.9 * 260, false, 0.9, 21.6, 27},
  };
  for (const Row& r : rows) {
    const MVRibbonGeometry g(r.count, r.width, Direction::leftToRight, {});
    EXPECT_EQ(g.compact(), r.compact) << r.count << " in " << r.width;
    EXPECT_NEAR(g.scale(), r.scale, 1e-9) << r.count << " in " << r.width;
    EXPECT_NEAR(2 * g.todayRadius(), r.todayDiameter, 1e-9) << r.count << " in " << r.width;
    EXPECT_NEAR(g.bandHeight(), r.bandHeight, 1e-9) << r.count << " in " << r.width;
  }
}

TEST(RibbonGeometry, DaysRunFromTheLeftOrMirroredFromTheRight) {
  // Ten days in 200 points make slots 20 wide with marks at their centres, so day 1 stands at 10
  // and day 10 at 190. Right to left takes the width minus that x.
  const MVRibbonGeometry ltr(10, 200, Direction::leftToRight, {});
  const MVRibbonGeometry rtl(10, 200, Direction::rightToLeft, {});
  EXPECT_EQ(ltr.x(1), 10);
  EXPECT_EQ(rtl.x(1), 190);
  EXPECT_EQ(ltr.x(10), 190);
  EXPECT_EQ(rtl.x(10), 10);
  EXPECT_EQ(ltr.x(0), -10);  // not clamped: the callers filter
  EXPECT_NE(ltr, rtl);
}

TEST(RibbonMark, TodayDiffersByKeptAndOtherMarksByCaseOnly) {
  EXPECT_EQ(MVRibbonMark::today(true), MVRibbonMark::today(true));
  EXPECT_NE(MVRibbonMark::today(true), MVRibbonMark::today(false));
  // The kept kind carries the kept flag as well, so a mark written out by hand must set both to
  // compare equal.
  EXPECT_EQ(MVRibbonMark::of(MVRibbonMark::Kind::kept),
            (MVRibbonMark{MVRibbonMark::Kind::kept, true}));
  EXPECT_NE(MVRibbonMark::of(MVRibbonMark::Kind::kept), MVRibbonMark::of(MVRibbonMark::Kind::best));
  EXPECT_NE((MVRibbonLabel{1, "Today", MVRibbonLabel::Tone::today}),
            (MVRibbonLabel{1, "Today", MVRibbonLabel::Tone::quiet}));
}

}  // namespace
}  // namespace MarvaneCalendar
