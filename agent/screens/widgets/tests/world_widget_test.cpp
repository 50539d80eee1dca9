// The world face and its scene: the design's scale and the mascot's box, the pill's place, what
// the takeovers hide, the garden's first three flames, and the inks that follow the night sky.

#include "agent/screens/widgets/world_widget.hpp"

#include <gtest/gtest.h>

#include "agent/screens/widgets/world_scene.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

// The line counts down to day 14, so day 9 reads "Flame in 5 days". A day past 14 would make the
// count negative, so a test that uses one sets its own line.
WidgetModel world(std::int64_t day) {
  WidgetModel model;
  model.kind = WidgetKind::world;
  model.day = day;
  model.stage = EmberStage::glow;
  model.next = EmberStage::flame;
  model.progress = 0.4;
  model.line = WidgetLine::Next{EmberStage::flame, 14 - day};
  model.garden = {EmberStage::spark, EmberStage::glow};
  return model;
}

struct WorldWidgetTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVWidgetWords words{{}};
  // At 364 by 382 the design scale is 364 / 350 = 1.04, so the frames measured in these tests can
  // be compared with the large case of the geometry test.
  ui::Harness show(const WidgetModel& model) {
    const MVWorldWidget face{.model = model, .words = words};
    return f.show(ui::View(face).background(face.background()).frame(364, 382),
                  {.size = {400, 400}});
  }
};

TEST_F(WorldWidgetTest, TheDesignScalesToTheWidthUnlessTheHeightNeedsMore) {
  EXPECT_DOUBLE_EQ(MVWorldGeometry::scale({350, 280}), 1);
  EXPECT_DOUBLE_EQ(MVWorldGeometry::scale({364, 170}), 1.04);
  EXPECT_DOUBLE_EQ(MVWorldGeometry::scale({364, 382}), 1.04);
  EXPECT_DOUBLE_EQ(MVWorldGeometry::scale({100, 560}), 100.0 / 350);
  EXPECT_EQ(MVWorldGeometry::scale({-5, -5}), 0);
  // At scale 1 the box ends at 107.94 + 120.06 = 228, which is 52 above the foot of a 280-point
  // card. The larger card keeps that distance in design units: 52 * 1.04 = 54.08, and 382 - 54.08
  // = 327.92. The box is therefore tied to the foot, and extra height opens up above it.
  const ui::Rect at1 = MVWorldGeometry::ember({350, 280});
  EXPECT_NEAR(at1.x, 109.8, 1e-9);
  EXPECT_NEAR(at1.y, 107.94, 1e-9);
  EXPECT_NEAR(at1.height, 120.06, 1e-9);
  const ui::Rect large = MVWorldGeometry::ember({364, 382});
  EXPECT_NEAR(large.x, 114.192, 1e-9);
  EXPECT_NEAR(large.width, 108.576, 1e-9);
  EXPECT_NEAR(large.height, 124.8624, 1e-9);
  EXPECT_NEAR(large.maxY(), 327.92, 1e-9);
}

TEST_F(WorldWidgetTest, ThePillSitsTenPointsInFromTheFoot) {
  ui::Harness h = show(world(9));
  const ui::Rect pill = h.get(Query::testId("world.pill")).frame();
  EXPECT_NEAR(pill.x, 10, 1e-9);
  EXPECT_NEAR(pill.maxX(), 354, 1e-9);
  EXPECT_NEAR(pill.y, 328, 1e-9);
  EXPECT_NEAR(pill.maxY(), 372, 1e-9);
  // The mascot's box ends 0.08 points above the pill's top at 328, so the two meet without
  // overlapping. The pill's 10-point margins do not grow with the 1.04 scale.
  EXPECT_NEAR(h.get(Query::testId("widget.ember")).frame().maxY(), 327.92, 1e-9);
  EXPECT_EQ(h.count(Query::text("Flame in 5 days")), 1u);
  EXPECT_EQ(h.count(Query::testId("world.next")), 1u);
  EXPECT_EQ(h.count(Query::testId("world.flame")), 2u);
}

TEST_F(WorldWidgetTest, ATakeoverHidesTheCountAndABareWorldHasNoGarden) {
  struct Row {
    WidgetTakeover takeover;
    std::string said;
    bool count, garden;
  };
  // The model keeps its day and its two garden flames in all three rows, so a missing count or
  // garden is the takeover's doing and not a lack of data.
  for (const Row& row :
       {Row{WidgetTakeover::out, "Open to start", false, false},
        Row{WidgetTakeover::off, "Turn Duvaz on to light your spark", false, false},
        Row{WidgetTakeover::lost, "Duvaz lost a power", true, true}}) {
    WidgetModel model = world(9);
    model.takeover = row.takeover;
    ui::Harness h = show(model);
    EXPECT_EQ(h.count(Query::text(row.said)), 1u) << row.said;
    EXPECT_EQ(h.count(Query::text("9")), row.count ? 1u : 0u) << row.said;
    EXPECT_EQ(h.count(Query::testId("world.flame")), row.garden ? 2u : 0u) << row.said;
    EXPECT_EQ(h.count(Query::testId("world.progress")), 0u);
  }
}

TEST_F(WorldWidgetTest, TheGardenShowsItsFirstThreeAndTheLastStageHasNoFlame) {
  WidgetModel model = world(400);
  model.garden.assign(5, EmberStage::blaze);
  // With no next stage the pill has no flame to draw, and its line has to be one that names no
  // stage.
  model.next.reset();
  model.line = WidgetLine::WholeYear{};
  ui::Harness h = show(model);
  EXPECT_EQ(h.count(Query::testId("world.flame")), 3u);
  EXPECT_EQ(h.count(Query::testId("world.next")), 0u);
  EXPECT_EQ(h.count(Query::text("A whole year")), 1u);
}

TEST_F(WorldWidgetTest, ThePillFollowsTheNightSkyAloneAndTheCountEveryDarkOne) {
  struct Row {
    SkySlot sky;
    const char *count, *pill, *fill;
  };
  // Evening is the row that separates the two rules: the count is already white there, while the
  // pill still has its daytime text and fill.
  for (const Row& row : {Row{SkySlot::day, "#1F1838", "#1F1838", "#FFFFFFE0"},
                         Row{SkySlot::evening, "#FFFFFF", "#1F1838", "#FFFFFFE0"},
                         Row{SkySlot::night, "#FFFFFF", "#FFFFFF", "#120E2EC7"}}) {
    WidgetModel model = world(9);
    model.sky = row.sky;
    ui::Harness h = show(model);
    EXPECT_EQ(h.get(Query::text("9")).textColor()->hex(), row.count);
    EXPECT_EQ(h.get(Query::text("Flame in 5 days")).textColor()->hex(), row.pill);
    EXPECT_EQ(h.get(Query::testId("world.pill")).fillColor()->hex(), row.fill);
    // The takeover's words sit by the pill's rule, so the evening keeps the darker red and the
    // night alone takes the lighter one.
    model.takeover = WidgetTakeover::lost;
    EXPECT_EQ(show(model).get(Query::text("Duvaz lost a power")).textColor()->hex(),
              row.sky == SkySlot::night ? "#FFA3A6" : "#B42A31");
  }
}

TEST_F(WorldWidgetTest, TheTreeGrowsFromTheBeaconWithFruitAndThenAStar) {
  // Counts the filled shapes in the drawn scene. Only the grown stage differs between calls, so a
  // difference in the count is what that stage added. Comparing with the bonfire's count leaves
  // the rest of the scenery free to change: 5 shapes for the tree, 5 + 4 = 9 with fruit, 10 with
  // the star.
  const auto fills = [this](EmberStage grown) {
    ui::Harness h = f.show(ui::View(MVWorldScene{.grown = grown}).frame(350, 280));
    std::size_t n = 0;
    for (const ui::DisplayItem& item : h.displayList())
      n += std::holds_alternative<ui::FillItem>(item.content) ? 1 : 0;
    return n;
  };
  const std::size_t bonfire = fills(EmberStage::bonfire);
  EXPECT_EQ(fills(EmberStage::blaze), bonfire);          // nothing grows between them
  EXPECT_EQ(fills(EmberStage::beacon), bonfire + 5);     // trunk and four crowns
  EXPECT_EQ(fills(EmberStage::sun), bonfire + 9);        // and four fruit
  EXPECT_EQ(fills(EmberStage::starfire), bonfire + 10);  // and the star
}

}  // namespace
}  // namespace MarvaneWidgets
