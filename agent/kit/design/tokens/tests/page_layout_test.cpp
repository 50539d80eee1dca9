// Width classes, column counts, the environment's defaults and the measuring modifier.

#include "agent/kit/design/tokens/page_layout.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(PageWidth, ClassOfAWidth) {
  struct Case {
    double width;
    MVPageWidth expected;
  };
  // A class starts exactly at its bound: 699.9 is compact and 700 regular, 1039.9 is regular and
  // 1040 wide. The NaN row fixes the direction of the comparisons. NaN compares false with every
  // number, so asking for width < 700 and then width < 1040 falls through to wide, whereas asking
  // for width >= 1040 first would end at compact.
  const Case cases[] = {
      {0, MVPageWidth::compact},
      {699.9, MVPageWidth::compact},
      {700, MVPageWidth::regular},
      {1039.9, MVPageWidth::regular},
      {1040, MVPageWidth::wide},
      {5000, MVPageWidth::wide},
      {-3, MVPageWidth::compact},
      {std::numeric_limits<double>::infinity(), MVPageWidth::wide},
      {std::numeric_limits<double>::quiet_NaN(), MVPageWidth::wide},
  };
  for (const auto& c : cases) EXPECT_EQ(pageWidthOf(c.width), c.expected) << c.width;
  EXPECT_LT(MVPageWidth::compact, MVPageWidth::regular);
  EXPECT_LT(MVPageWidth::regular, MVPageWidth::wide);
}

TEST(PageWidth, ColumnsThatFit) {
  struct Case {
    ColumnFit fit;
    int expected;
  };
  // n columns need n × minimum + (n − 1) × gap. Two of 300 with a gap of 16 need 616, so 616 gives
  // 2 and 600 gives 1; three need 932 and fit in 1000. The result is never below 1 here, even for
  // a maximum of 0 or -4. In the last row the quotient of 1e300 and 1e-300 overflows to infinity,
  // so the limit must apply before any conversion to int.
  const Case cases[] = {
      {{.available = 1000, .minimum = 300, .gap = 16, .maximum = 3}, 3},
      {{.available = 1000, .minimum = 300, .gap = 16, .maximum = 2}, 2},
      {{.available = 600, .minimum = 300, .gap = 16, .maximum = 3}, 1},
      {{.available = 616, .minimum = 300, .gap = 16, .maximum = 3}, 2},
      {{.available = 0, .minimum = 300, .gap = 16, .maximum = 3}, 1},
      {{.available = 1000, .minimum = 0, .gap = 16, .maximum = 3}, 1},
      {{.available = 100, .minimum = 300, .gap = 16, .maximum = 3}, 1},
      {{.available = 1000, .minimum = 100, .gap = 0, .maximum = 0}, 1},
      {{.available = 1000, .minimum = 100, .gap = 0, .maximum = -4}, 1},
      // Columns that take no room with their gap: as many as wanted.
      {{.available = 1000, .minimum = 10, .gap = -10, .maximum = 5}, 5},
      {{.available = 1e300, .minimum = 1e-300, .gap = 0, .maximum = 7}, 7},
  };
  for (const auto& c : cases)
    EXPECT_EQ(columns(c.fit), c.expected) << c.fit.available << " " << c.fit.minimum;
}

TEST(PageWidth, MetricsAndDefaults) {
  EXPECT_EQ(MVPageMetrics::readableWidth, 720);
  EXPECT_EQ(MVPageMetrics::panelMinimum, 260);
  EXPECT_EQ(MVPageMetrics::panelMaximum, 360);
  EXPECT_EQ(MVPageMetrics::margin, 28);
  const ui::EnvironmentValues env;
  EXPECT_EQ(env.get<mvLayout>(), MVLayout::phone);
  EXPECT_EQ(env.get<mvPageWidth>(), MVPageWidth::regular);
}

// Shows the page width class it reads and counts its builds.
struct WidthProbe {
  // Points to a counter owned by the test, because body is const and the count has to carry on
  // across the probes given to successive roots.
  int* builds;
  ui::View body(ui::Context& ctx) const {
    ++*builds;
    // Indexed by the enumerator's value, so the names must follow the order of MVPageWidth.
    const char* names[] = {"compact", "regular", "wide"};
    return ui::Text(names[static_cast<int>(ctx.environment().get<mvPageWidth>())])
        .frame(ui::FlexFrame{.maxWidth = ui::infinity});
  }
};

// The window stays 1400 wide, which would itself be wide, while the frame shrinks from 1200 to
// 800. Finding "regular" at 800 shows that the class comes from the view's own width and not from
// the window's.
TEST(PageWidth, MeasuredViewTakesTheClassOfItsOwnWidth) {
  ui::testkit::Fixture f;
  int builds = 0;
  ui::Harness h(mvMeasuresPageWidth(WidthProbe{&builds}).frame(1200, 100), f.options({1400, 200}));
  EXPECT_EQ(h.count(ui::Query::text("wide")), 1u);
  builds = 0;
  h.host().setRoot(mvMeasuresPageWidth(WidthProbe{&builds}).frame(800, 100));
  h.update();
  EXPECT_EQ(h.count(ui::Query::text("regular")), 1u);
  const int afterCrossing = builds;
  // 760 and 800 both lie between 700 and 1040, so this changes the width but not the class.
  h.host().setRoot(mvMeasuresPageWidth(WidthProbe{&builds}).frame(760, 100));
  h.update();
  EXPECT_EQ(h.count(ui::Query::text("regular")), 1u);
  // Within the class, one build for the new root and none for the class.
  EXPECT_EQ(builds - afterCrossing, 1);
}

TEST(PageWidth, ContainersWriteTheFamilyForTheirSubtree) {
  ui::testkit::Fixture f;
  // Reads only mvLayout, so the same probe shows the default when nothing encloses it and the
  // written value when an ancestor sets one.
  struct FamilyProbe {
    ui::View body(ui::Context& ctx) const {
      return ui::Text(ctx.environment().get<mvLayout>() == MVLayout::wide ? "wide" : "phone");
    }
  };
  ui::Harness outside(FamilyProbe{}, f.options({200, 100}));
  EXPECT_EQ(outside.count(ui::Query::text("phone")), 1u);
  ui::Harness inside(ui::View(FamilyProbe{}).environment<mvLayout>(MVLayout::wide),
                     f.options({200, 100}));
  EXPECT_EQ(inside.count(ui::Query::text("wide")), 1u);
}

// Nothing is written to this environment, so every read yields the key's own default. Among the
// flags only mvInFront starts true. The two optional values start as nullopt, which lets a reader
// tell an unwritten value from a written one.
TEST(EnvironmentValues, DefaultsWhenNoAncestorWrites) {
  const ui::EnvironmentValues env;
  EXPECT_FALSE(env.get<mvDrawsStill>());
  EXPECT_EQ(env.get<mvRowBleed>(), 0);
  EXPECT_TRUE(env.get<mvMediaRotor>().empty());
  EXPECT_FALSE(env.get<mvChatMeasuring>());
  EXPECT_FALSE(env.get<mvThreadMenusStill>());
  EXPECT_EQ(env.get<appLanguage>(), "");
  EXPECT_EQ(env.get<mvFitScale>(), 1);
  EXPECT_EQ(env.get<mvSceneGrow>(), 1);
  EXPECT_EQ(env.get<mvHelpGap>(), 0);
  EXPECT_TRUE(env.get<mvInFront>());
  EXPECT_EQ(env.get<mvWideKeysHint>(), std::nullopt);
  EXPECT_EQ(env.get<mvWideScale>(), 1);
  EXPECT_FALSE(env.get<mvInWideSheet>());
  EXPECT_EQ(env.get<MVChallengeFrozenKey>(), std::nullopt);
}

}  // namespace
}  // namespace MarvaneDesign
