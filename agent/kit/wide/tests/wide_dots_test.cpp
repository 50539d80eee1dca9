// The busy dots: their timing by the wall clock, their size and gaps, reduce motion.

#include "agent/kit/wide/wide_dots.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using probe::fills;
using probe::firstText;
using ui::Query;

// --- Busy dots ---------------------------------------------------------------------------------

TEST(WideDots, LightRunsFromTheFirstDotToTheThirdOnceASecond) {
  // A moment within the second and which of the three dots should be lit then.
  struct Case {
    double fraction;
    bool d0, d1, d2;
  };
  // A whole number, so adding a fraction sets the phase directly. At this size a double still
  // resolves well under a millionth of a second, so the tenths survive the addition.
  const double second = 800'000'000;  // a whole second since 2001
  // Neighbouring dots overlap: at 0.1 the third is still lit from the last round beside the first,
  // at 0.2 the first is alone, and at 0.4 it shares with the second.
  for (const Case& c :
       {Case{0.1, true, false, true}, Case{0.2, true, false, false}, Case{0.4, true, true, false},
        Case{0.7, false, true, true}, Case{0.9, false, false, true}}) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(MVWideDots::lit(0, second + c.fraction, false), c.d0);
    EXPECT_EQ(MVWideDots::lit(1, second + c.fraction, false), c.d1);
    EXPECT_EQ(MVWideDots::lit(2, second + c.fraction, false), c.d2);
  }
  // The last argument stands for reduce motion; with it the time no longer matters.
  for (double t : {0.1, 0.4, 0.7, 0.9}) {
    EXPECT_TRUE(MVWideDots::lit(0, second + t, true));
    EXPECT_FALSE(MVWideDots::lit(1, second + t, true));
    EXPECT_FALSE(MVWideDots::lit(2, second + t, true));
  }
}

TEST(WideDots, FiveByFiveDotsThreeApartFollowTheWallClockAndSayNothing) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVWideDots{.size = 5}), f.options({100, 20}));
  h.update();
  // The fixture's wall clock starts on a whole second since 2001: dots 0 and 2 are lit.
  auto dots = fills(h);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[0].first.size(), (ui::Size{5, 5}));
  EXPECT_DOUBLE_EQ(dots[1].first.x - dots[0].first.maxX(), 3);
  EXPECT_DOUBLE_EQ(dots[2].first.x - dots[1].first.maxX(), 3);
  // The second member of each pair is the fill's alpha: 1 for a lit dot, 0.35 for an unlit one,
  // which stays visible.
  EXPECT_DOUBLE_EQ(dots[0].second, 1);
  EXPECT_DOUBLE_EQ(dots[1].second, 0.35);
  EXPECT_DOUBLE_EQ(dots[2].second, 1);
  // Moves the phase to 0.4, the same case as in the table above: the first two dots lit, the third
  // dim.
  f.clock.advance(0.4);
  h.update();
  dots = fills(h);
  EXPECT_DOUBLE_EQ(dots[0].second, 1);
  EXPECT_DOUBLE_EQ(dots[1].second, 1);
  EXPECT_DOUBLE_EQ(dots[2].second, 0.35);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(WideDots, ReduceMotionLightsTheFirstDotForGood) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues still;
  still.reduceMotion = true;
  ui::Harness h(ui::View(MVWideDots{.size = 5}), f.options({100, 20}, still));
  // The steps add up, giving phases of 0, 0.3 and 0.7. At 0.7 a moving row would have its first
  // dot dim and the other two lit, so a clock still being followed would show.
  for (double step : {0.0, 0.3, 0.4}) {
    f.clock.advance(step);
    h.update();
    auto dots = fills(h);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_DOUBLE_EQ(dots[0].second, 1);
    EXPECT_DOUBLE_EQ(dots[1].second, 0.35);
    EXPECT_DOUBLE_EQ(dots[2].second, 0.35);
  }
}

}  // namespace
}  // namespace MarvaneDesign
