// The everywhere moment: the entrance order and curve, the arc and the tile side for any
// count, the ready line and hop, and the views: tiles by look in both appearances, places on
// a scaled stage, the compact layout and what assistive technologies read.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/stories/everywhere_moment.hpp"
#include "agent/screens/stories/everywhere_scene.hpp"
#include "agent/screens/stories/everywhere_tile.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneStories {
namespace {

namespace M = MVEverywhereMotion;
namespace MVColor = MarvaneDesign::MVColor;
using Look = MVEverywhereTile::Look;
using MarvaneCore::StoreFamily;
using ui::Query;

// Each tile gets its own key, k0, k1 and so on, and the same family, so the look is the one
// property that can change the entrance order.
std::vector<MVEverywhereTile> tilesOf(std::vector<Look> looks) {
  std::vector<MVEverywhereTile> tiles;
  for (std::size_t i = 0; i < looks.size(); ++i)
    tiles.push_back({"k" + std::to_string(i), looks[i], StoreFamily::browser});
  return tiles;
}

// The first thisPhone tile is moved to the front and the others keep their relative order. A
// second thisPhone gets no such treatment: soon, phone, phone gives {1, 0, 2}. No tiles give an
// empty order.
TEST(EverywhereMotion, TheDeviceInHandEntersFirstAndTheRestInListOrder) {
  struct Case {
    std::vector<Look> looks;
    std::vector<int> order;
  } cases[] = {
      {{}, {}},
      {{Look::ready, Look::soon, Look::ready}, {0, 1, 2}},
      {{Look::ready, Look::thisPhone, Look::soon}, {1, 0, 2}},
      {{Look::thisPhone, Look::ready, Look::thisPhone}, {0, 1, 2}},
      {{Look::soon, Look::thisPhone, Look::thisPhone}, {1, 0, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(M::entranceOrder(tilesOf(c.looks)), c.order);
  // The real lineup has seven tiles and enters in plain list order, so a device in hand, if it has
  // one, is its first tile.
  EXPECT_EQ(M::entranceOrder(MVEverywhereTile::lineup()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// A tile starts at 500 ms plus 80 for each place in the order, so place 2 is still invisible at
// 660, and it runs for 320 ms. The overshoot to 1.12 falls at 0.6 of that, 692 ms for place 0. The
// last row is 56 ms in: opacity is half way and the scale, on a quadratic ease-out, is about
// 0.859.
TEST(EverywhereMotion, ATileFadesInAndOvershootsTo112ThenSettles) {
  struct Case {
    int order;
    double t, opacity, scale;
  } cases[] = {{0, 500, 0, 0.6},
               {0, 0, 0, 0.6},
               {0, 500 + 0.6 * 320, 1, 1.12},
               {0, 820, 1, 1},
               {0, 5000, 1, 1},
               {2, 660, 0, 0.6},
               {0, 500 + 56, 0.5, 0.6 + 0.52 * (1 - std::pow(1 - 56.0 / 320 / 0.6, 2))}};
  for (const Case& c : cases) {
    const M::Entrance e = M::tileEntrance(c.order, c.t);
    EXPECT_NEAR(e.opacity, c.opacity, 1e-12) << c.order << " " << c.t;
    EXPECT_NEAR(e.scale, c.scale, 1e-12) << c.order << " " << c.t;
  }
}

// Zero or negative counts give no points, and a single tile stands at the top centre. Two tiles
// take mirrored places about x = 175: 33.97 and 316.03 add up to the unscaled stage's width of
// 350.
TEST(EverywhereMotion, TheArcAndTheSideForAnyCount) {
  EXPECT_TRUE(M::arcPoints(0).empty());
  EXPECT_TRUE(M::arcPoints(-2).empty());
  const auto one = M::arcPoints(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].x, 175, 1e-9);
  EXPECT_NEAR(one[0].y, 26, 1e-9);
  const auto two = M::arcPoints(2);
  EXPECT_NEAR(two[0].x, 33.97, 0.01);
  EXPECT_NEAR(two[0].y, 209.79, 0.01);
  EXPECT_NEAR(two[1].x, 316.03, 0.01);
  const auto seven = M::arcPoints(7);
  EXPECT_NEAR(seven[1].x, 37.80, 0.01);
  EXPECT_NEAR(seven[1].y, 122.07, 0.01);
  EXPECT_NEAR(seven[4].x, 258.74, 0.01);
  // The side stays at 44 up to 11 tiles, shrinks from 12 on as the arc gets crowded, and stops at
  // a floor of 26, reached at 17. Counts of 0 and 1, which have no neighbours to make room for,
  // get the full side.
  struct Case {
    int count;
    double side;
  } cases[] = {{0, 44},     {1, 44},     {2, 44},  {11, 44}, {12, 40.65},
               {13, 36.59}, {16, 27.68}, {17, 26}, {20, 26}};
  for (const Case& c : cases) EXPECT_NEAR(M::tileSide(c.count), c.side, 0.01) << c.count;
}

// The ready time is when the last tile settles: 500 + 6 * 80 + 320 = 1300 for seven. No tiles
// count as one, giving 820. The line then takes 260 ms to appear, while the hop takes 380 ms and
// is highest, 8 points up, at its middle.
TEST(EverywhereMotion, TheReadyLineAndHopComeWhenTheLastTileHasLanded) {
  EXPECT_EQ(M::readyAt(7), 1300);
  EXPECT_EQ(M::readyAt(0), 820);
  EXPECT_EQ(M::readyAt(1), 820);
  EXPECT_EQ(M::readyProgress(7, 1300), 0);
  EXPECT_EQ(M::readyProgress(7, 1560), 1);
  EXPECT_FALSE(M::isReady(7, 1299));
  EXPECT_TRUE(M::isReady(7, 1300));
  EXPECT_EQ(M::hop(7, 1300), 0);
  EXPECT_DOUBLE_EQ(M::hop(7, 1300 + 190), -8);
  EXPECT_EQ(M::hop(7, 1680), 0);
  EXPECT_EQ(M::hop(0, 820 + 190), -8);
}

struct EverywhereViewTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST_F(EverywhereViewTest, TilesTakeTheirLooksColoursAndOnlyTheDeviceInHandHasTheBadge) {
  struct Case {
    Look look;
    const ui::Color& fill;
  } cases[] = {{Look::thisPhone, MVColor::leafTint},
               {Look::ready, MVColor::surface},
               {Look::soon, MVColor::surface}};
  // The colour tokens resolve differently by appearance, so each look is checked in both. Ready
  // and soon share the surface fill; the leaf tint and the badge set the device in hand apart.
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
    for (const Case& c : cases) {
      ui::Harness h = f.show(
          MVEverywhereTileView{.tile = {"nowhere", c.look, StoreFamily::computer}, .side = 44},
          {.size = {100, 100}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("everywhere-tile-face")).fillColor()->hex(),
                c.fill.resolve(scheme).hex());
      EXPECT_EQ(h.count(Query::testId("everywhere-badge")), c.look == Look::thisPhone ? 1u : 0u);
      if (c.look == Look::thisPhone) {
        // Over the tile's corner, 4 points out.
        const ui::Found badge = h.get(Query::testId("everywhere-badge"));
        // The layout frame ends flush with the tile's right edge, from 27 to 44. The 4 points
        // outward are a drawing offset, so they show in the transform and not in the frame.
        EXPECT_EQ(badge.frame().size(), (ui::Size{17, 17}));
        EXPECT_EQ(badge.frame().x, 44 - 17);
        EXPECT_EQ(badge.drawTransform().tx, 4);
      }
    }
}

// At a scale of 0.5 the 350 by 244 stage measures 175 by 122, and the ember stands on its bottom
// edge. By 5000 ms the last of the seven tiles has long settled, so no entrance scale disturbs the
// positions.
TEST_F(EverywhereViewTest, TheSceneStandsEachTileOnItsArcPointAtTheScale) {
  const double s = 0.5;
  ui::Harness h = f.show(
      ui::View(MVEverywhereScene{.tiles = MVEverywhereTile::lineup(),
                                 .t = 5000,
                                 .scale = s,
                                 .ember = ui::View(MVColor::brand).accessibilityIdentifier("kip")})
          .accessibilityIdentifier("scene"),
      {.size = {400, 300}});
  EXPECT_EQ(h.get(Query::testId("scene")).frame().size(), (ui::Size{175, 122}));
  const ui::Rect kip = h.get(Query::testId("kip")).frame();
  EXPECT_EQ(kip.size(), (ui::Size{84, 84}));
  EXPECT_EQ(kip.maxY(), 122);
  const auto points = M::arcPoints(7);
  // Arc points are tile centres in unscaled units, while the transform gives the tile's corner.
  // Half of the 44 side, scaled, is therefore added before comparing. The chrome tile is matched
  // to point 3, the middle of seven, so reordering the lineup would break this.
  const auto t = h.get(Query::testId("everywhere-tile-chrome")).drawTransform();
  EXPECT_NEAR(t.tx + 22 * s, points[3].x * s, 1e-9);
  EXPECT_NEAR(t.ty + 22 * s, points[3].y * s, 1e-9);
  // The scene exposes nothing to assistive technologies; in the whole moment the three texts are
  // what gets read.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST_F(EverywhereViewTest, TheMomentReadsItsWordsAndShrinksTheStageWhenCompactOrNarrow) {
  const auto moment = [](bool compact, double t) {
    return MVEverywhereMoment{.title = "Everywhere",
                              .line = "On every device.",
                              .ready = "Ready",
                              .tiles = MVEverywhereTile::lineup(),
                              .t = t,
                              .compact = compact,
                              .ember = ui::View(ui::Color::clear())};
  };
  // The stage is 244 + 26 = 270 high normally and 244 * 0.86 + 14 = 223.84 when compact. The
  // 175-wide row expects 270 too: width alone does not change this height.
  struct Case {
    bool compact;
    double width, stage;
  } cases[] = {{false, 390, 244 + 26}, {true, 390, 244 * 0.86 + 14}, {false, 175, 244 + 26}};
  for (const Case& c : cases) {
    ui::Harness h = f.show(moment(c.compact, 0), {.size = {c.width, 600}});
    EXPECT_NEAR(h.get(Query::testId("everywhere-stage")).frame().height, c.stage, 1e-9);
    // The ready line is found at time 0 with no opacity, so it is part of the layout from the
    // start and its arrival is a fade, not an insertion.
    EXPECT_EQ(h.get(Query::text("Ready")).opacity(), 0);
  }
  // 1560 is the ready time of seven tiles, 1300, plus the 260 ms of the line's fade, so it is the
  // first moment of full opacity.
  ui::Harness done = f.show(moment(false, 1560), {.size = {390, 600}});
  EXPECT_EQ(done.get(Query::text("Ready")).opacity(), 1);
  EXPECT_EQ(done.get(Query::text("Ready")).textColor()->hex(),
            MVColor::leafInk.resolve(ui::ColorScheme::light).hex());
  std::vector<std::string> read;
  for (const auto& e : done.accessibilityTree().children) read.push_back(e.label);
  EXPECT_EQ(read, (std::vector<std::string>{"Everywhere", "On every device.", "Ready"}));
}

}  // namespace
}  // namespace MarvaneStories
