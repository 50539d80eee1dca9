// The flight overlay draws only the stones its motion leaves visible, in their looks, and
// says nothing to assistive technologies.

#include "agent/screens/calendar/path_flight.hpp"

#include <gtest/gtest.h>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using calendar_testing::fillsOf;

TEST(PathFlight, DrawsTheVisibleStonesOfItsFrameOnly) {
  ui::testkit::ViewFixture f;
  std::vector<MVRibbonMark> marks(10, MVRibbonMark::of(MVRibbonMark::Kind::missed));
  auto at = [&](const MVFlightMotion& m, double t) {
    return f.show(ui::View(MVWidePathFlight{.marks = marks,
                                            .width = 960,
                                            .origin = {0, 0},
                                            .target = {480, 300},
                                            .motion = m,
                                            .t = t}),
                  {.size = {960, 400}});
  };
  const MVFlightMotion gather =
      MVFlightMotion::Gather{.start = 0, .each = 40, .duration = 400, .pop = 900};
  auto moving = at(gather, 200);
  EXPECT_EQ(fillsOf(moving, "#7DB82F").size(), 10u);  // missed days fly as kept stones
  EXPECT_TRUE(moving.accessibilityTree().children.empty());
  auto gone = at(gather, 995);
  EXPECT_TRUE(fillsOf(gone, "#7DB82F").empty());

  marks[4] = MVRibbonMark::of(MVRibbonMark::Kind::kept);
  const MVFlightMotion lights =
      MVFlightMotion::Lights{.best = MVClosedRange(4, 6), .at = {100, 200, 300}, .merge = 1000};
  auto lit = at(lights, 250);
  EXPECT_EQ(fillsOf(lit, "#FFC53D").size(), 2u);  // days 4 and 5 have lit
  EXPECT_EQ(fillsOf(lit, "#7DB82F").size(), 1u);  // day 6 waits, kept
  auto merged = at(lights, 1150);
  EXPECT_TRUE(fillsOf(merged, "#FFC53D").empty());
}

}  // namespace
}  // namespace MarvaneCalendar
