// The flame outline and the stage emblem: where each layer stands per stage, its colours, and
// sizes that are no length.

#include "agent/kit/design/art/stage_flame.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using MarvaneCore::EmberStage;
using ui::Query;

// The layer frames come from scaled fractions, so they are compared within rounding error.
void expectRectNear(const ui::Rect& a, const ui::Rect& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.width, b.width, 1e-9) << what;
  EXPECT_NEAR(a.height, b.height, 1e-9) << what;
}

TEST(StageFlameTest, LayersScaleWithTheStageAndStandOnTheBottomEdge) {
  struct Case {
    EmberStage stage;
    double scale;
  };
  // The two middle scales come to about 0.756 and 0.973, between the spark's 0.62 and full size.
  const Case cases[] = {{EmberStage::spark, 0.62},
                        {EmberStage::flicker, 0.095 / 0.7 + 0.62},
                        {EmberStage::sun, 0.247 / 0.7 + 0.62},
                        {EmberStage::starfire, 1.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(MVStageFlame::scale(c.stage), c.scale, 1e-9);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVStageFlame{.stage = c.stage, .size = 40}).accessibilityIdentifier("emblem"));
    const double full = 40 * c.scale;
    // The emblem's own frame stays 40 by 40 at each stage listed; only the layers inside it change
    // size.
    EXPECT_EQ(h.get(Query::testId("emblem")).frame(), ui::Rect(0, 0, 40, 40));
    // Half the width lies on each side of x = 20, and top plus height gives 40, the bottom edge.
    expectRectNear(h.get(Query::testId("flame.outer")).frame(),
                   {20 - 0.37 * full, 40 - full, 0.74 * full, full}, "outer");
    // The core's top is 0.56 of the flame's height up and the core is 0.5 of it tall, which leaves
    // 0.06 below: for the spark 0.06 of 24.8, or 1.488.
    expectRectNear(h.get(Query::testId("flame.core")).frame(),
                   {20 - 0.18 * full, 40 - 0.56 * full, 0.36 * full, 0.5 * full}, "core");
  }
  // The spark's numbers as drawn: an outer flame 18.352 by 24.8, a core 8.928 by 12.4 that
  // stands 1.488 above the bottom.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVStageFlame{.stage = EmberStage::spark, .size = 40});
  EXPECT_NEAR(h.get(Query::testId("flame.outer")).frame().width, 18.352, 1e-9);
  EXPECT_NEAR(h.get(Query::testId("flame.core")).frame().maxY(), 40 - 1.488, 1e-9);
}

TEST(StageFlameTest, ColoursAreTheStagesInBothAppearances) {
  // One set of expected colours serves both schemes, so a colour that adapted to the appearance
  // would fail one of the passes.
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVStageFlame{.stage = EmberStage::beacon, .size = 40}, {.appearance = scheme});
    const auto outer = h.get(Query::testId("flame.outer")).fill();
    ASSERT_TRUE(outer.has_value());
    const auto* gradient = std::get_if<ui::ResolvedLinear>(&*outer);
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(gradient->stops.size(), 3u);
    EXPECT_EQ(gradient->stops[0].color.hex(), "#FFE0B0");
    EXPECT_EQ(gradient->stops[1].color.hex(), "#FF8A3D");
    EXPECT_EQ(gradient->stops[2].color.hex(), "#D9502A");
    EXPECT_EQ(gradient->stops[1].location, 0.5);
    const ui::RGBA core = *h.get(Query::testId("flame.core")).fillColor();
    // Only the hash and the six colour digits are compared, so the result does not depend on
    // whether hex() writes the opacity; the next line checks that by itself.
    EXPECT_EQ(core.hex().substr(0, 7), "#FFE0B0");
    EXPECT_NEAR(core.alpha, 0.95, 1e-9);
  }
}

TEST(StageFlameTest, SilentAndEmptyForSizesThatAreNoLength) {
  for (const double size :
       {std::numeric_limits<double>::quiet_NaN(), -10.0, std::numeric_limits<double>::infinity()}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVStageFlame{.stage = EmberStage::glow, .size = size})
                               .accessibilityIdentifier("emblem"));
    // A NaN that reached the frame would fail here too, since NaN equals nothing.
    EXPECT_EQ(h.get(Query::testId("emblem")).frame(), ui::Rect(0, 0, 0, 0));
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::HStack({MVStageFlame{}, ui::Text("Glow")}));
  // The one child is the text: the emblem adds nothing to the accessibility tree.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(FlameShapeTest, OutlineFitsTheRectangle) {
  // Unequal sides and an origin off zero expose swapped axes or a forgotten offset. Here x runs
  // from 10 to 110 and y from 20 to 70, so the second tip at (92, 28) is 0.82 across and 0.16
  // down.
  const ui::Path p = FlameShape().path({10, 20, 100, 50});
  ASSERT_FALSE(p.elements().empty());
  EXPECT_EQ(p.elements().front().p[0], ui::Point(60, 70));  // bottom centre
  EXPECT_EQ(p.elements()[2].p[2], ui::Point(54, 20));       // the main tip
  EXPECT_EQ(p.elements()[3].p[2].x, 74);                    // the notch
  EXPECT_EQ(p.elements()[4].p[2], ui::Point(92, 28));       // the second tip
  EXPECT_EQ(p.elements().back().op, ui::Path::Op::close);
}

}  // namespace
}  // namespace MarvaneDesign
