/*
 * Checks the garden's bed rows, its goal card and its two-way switch by drawing them in a test
 * window. The static sums are called directly with values out of range, while the rest is read
 * back from the display list, the accessibility elements and the haptics a fixture records. Most
 * cases run in loops over small tables, with a new fixture for each drawn case so that nothing
 * carries over. The switch tests play the part of its owner: they swap in a new root to change the
 * selection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/garden/garden_bed.hpp"
#include "agent/screens/garden/garden_beds.hpp"
#include "agent/screens/garden/garden_goal.hpp"
#include "agent/screens/garden/garden_switch.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

using MarvaneDesign::MVPlantStage;

TEST(GardenBed, ABarShowsAtLeastASliverAndGrowsFromItsLeadingEdge) {
  struct Share {
    double share, width;
  };
  // The share is held between 0.02 and 1, so 0.001 is lifted to 0.02 and 1.7 cut to 1. NaN gets
  // the sliver too, and would otherwise spread into the layout.
  const Share shares[] = {{0.001, 0.02}, {0.02, 0.02}, {0.5, 0.5}, {1.7, 1}, {std::nan(""), 0.02}};
  for (const Share& s : shares) EXPECT_EQ(MVGardenBed::barWidthShare(s.share), s.width);
  struct Fill {
    std::optional<double> fill;
    double grown;
  };
  // A missing fill means fully grown, while NaN means not grown at all, so the two must not be
  // merged. Numbers are clamped to 0…1.
  const Fill fills[] = {{std::nullopt, 1}, {-1, 0}, {0.4, 0.4}, {5, 1}, {std::nan(""), 0}};
  for (const Fill& f : fills) EXPECT_EQ(MVGardenBed::grown(f.fill), f.grown);
}

// Only the share and the ownership vary, so the tests can find each row by the same description.
MVGardenBed bloomBed(double share, bool mine) {
  return {.stage = MVPlantStage::bloom,
          .name = "Bloom",
          .range = "Days 30 to 59",
          .count = "1,204",
          .zeroText = "No one yet",
          .share = share,
          .mine = mine,
          .youLabel = "You",
          .description = "Bloom, 1,204 plants"};
}

TEST(GardenBed, MarksTheViewersOwnBedAndColoursItsBar) {
  struct Case {
    double share;
    bool mine;
    std::size_t leafFills, brandFills;  // the bar's fill: leaf, or brand for the viewer's
  };
  // A share of 0 paints no bar in either colour; the sliver is for small shares above 0. On the
  // viewer's own bed the leaf colour disappears altogether.
  const Case cases[] = {{0, false, 0, 0}, {0.3, false, 1, 0}, {0.3, true, 0, 2}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(bloomBed(c.share, c.mine)).frame(340, std::nullopt), {.size = {340, 100}});
    const testkit::Painted painted(h);
    EXPECT_EQ(painted.fills.count("#7DB82F"), c.leafFills);
    EXPECT_EQ(painted.fills.count("#A08CF3"), c.brandFills);  // the chip and the bar
    EXPECT_EQ(h.count(ui::Query::text("You")), c.mine ? 1U : 0U);
    const auto& row = h.get(ui::Query::label("Bloom, 1,204 plants")).element();
    EXPECT_TRUE(row.hasTrait(ui::AccessibilityTrait::button));
    EXPECT_EQ(row.hasTrait(ui::AccessibilityTrait::selected), c.mine);
    EXPECT_EQ(painted.strokes.contains("#A08CF3"), c.mine);  // the border
  }
}

TEST(GardenBed, ShowsItsZeroWordsWithoutACount) {
  MVGardenBed bed = bloomBed(0, false);
  // With the count gone the row falls back on its zero text.
  bed.count.reset();
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVGardenBeds{.content = bed}).frame(340, std::nullopt), {.size = {340, 100}});
  const ui::Rect zero = h.get(ui::Query::text("No one yet")).frame();
  // The text's right edge must fall at 324 of the 340 points.
  EXPECT_NEAR(zero.x + zero.width, 340 - 6 - 10, 1e-9);  // right-aligned in its column
  EXPECT_EQ(h.get(ui::Query::text("No one yet")).font()->size, 12);
}

TEST(GardenGoal, AlwaysFillsTwoPercentAndReadsAsOne) {
  // The right-hand text is optional, so the card is drawn without it and with it.
  for (const std::optional<std::string>& right :
       {std::optional<std::string>{}, std::optional<std::string>{"380,000 to go"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVGardenGoal{.eyebrow = "Together",
                                                 .title = "A million days",
                                                 .progress = 0,
                                                 .left = "0 so far",
                                                 .right = right})
                               .frame(300, std::nullopt),
                           {.size = {300, 200}});
    // Progress is 0, yet one gold fill is still expected: an empty goal keeps a visible start.
    EXPECT_EQ(testkit::fillOpacities(h, "#FFC53D").size(), 1U);
    EXPECT_EQ(h.count(ui::Query::text("380,000 to go")), right ? 1U : 0U);
  }
}

TEST(GardenSwitch, SplitsItsTrackAndReportsOnlyANewChoice) {
  std::vector<int> chosen;
  ui::testkit::ViewFixture f;
  // The callback writes to the vector outside, which has to outlive every view made here.
  const auto make = [&](int selected) {
    return f.placed(ui::View(MVGardenSwitch{.labels = {"Mine", "Everyone"},
                                            .selected = selected,
                                            .onSelect = [&](int i) { chosen.push_back(i); }})
                        .accessibilityIdentifier("switch"));
  };
  ui::Harness h(make(0), f.options({400, 100}));
  EXPECT_EQ(h.get(ui::Query::testId("switch")).frame().size(), ui::Size(300, 40));
  // Two halves of 147 take 294 of the 300 points and leave 6 around them.
  EXPECT_EQ(h.get(ui::Query::label("Mine")).element().frame.width, 147);
  EXPECT_TRUE(h.tap(ui::Query::label("Mine")));
  EXPECT_TRUE(chosen.empty());  // already chosen: nothing
  EXPECT_TRUE(h.tap(ui::Query::label("Everyone")));
  EXPECT_EQ(chosen, std::vector<int>{1});
  // The tap only reported the choice. The switch keeps no selection of its own, so the old side
  // stays selected until the owner passes a new value.
  EXPECT_TRUE(h.get(ui::Query::label("Mine")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(f.haptics.played.empty());
  // The haptic answers the changed selection and not the tap, which is why it is counted only
  // after this new root is updated.
  h.host().setRoot(make(1));
  h.update();
  EXPECT_EQ(f.haptics.played.size(), 1U);
  EXPECT_TRUE(
      h.get(ui::Query::label("Everyone")).element().hasTrait(ui::AccessibilityTrait::selected));
}

TEST(GardenSwitch, MovesItsThumbAtOnceUnderReducedMotion) {
  for (const bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    const auto make = [](int selected) {
      return ui::testkit::ViewFixture::placed(
          ui::View(MVGardenSwitch{.labels = {"A", "B"}, .selected = selected}));
    };
    ui::EnvironmentValues env;
    env.reduceMotion = reduce;
    ui::Harness h(make(0), f.options({300, 100}, env));
    // The same change is made in both rounds; without reduced motion it must leave an animation
    // running, with it none.
    h.host().setRoot(make(1));
    h.update();
    EXPECT_EQ(h.host().animations().empty(), reduce);
  }
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// Name (15), 3, range (12), 3, the 6-point bar, padded 7 over and under; the plant's 44-point
// frame is shorter.
TEST(GardenBed, FillsItsWidthAndGrowsWithTheTextSize) {
  struct Case {
    double width, textScale, height;
  };
  // Only the text lines scale, at 1.25 times their font size: 15 gives 18.75 and 12 gives 15, for
  // 59.75 in all. At scale 1.5 they give 28.125 and 22.5, while gaps, bar and padding keep their
  // 26 points, for 76.625.
  const Case cases[] = {{300, 1, 18.75 + 3 + 15 + 3 + 6 + 14},
                        {400, 1, 18.75 + 3 + 15 + 3 + 6 + 14},
                        {300, 1.5, 28.125 + 3 + 22.5 + 3 + 6 + 14}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(bloomBed(0.3, false)).frame(c.width, std::nullopt),
                           {.size = {c.width, 300}, .textScale = c.textScale});
    const ui::Rect row = h.get(ui::Query::label("Bloom, 1,204 plants")).element().frame;
    EXPECT_NEAR(row.width, c.width, 1e-9);
    EXPECT_NEAR(row.height, c.height, 1e-9) << c.textScale;
  }
}

}  // namespace
}  // namespace MarvaneGarden
