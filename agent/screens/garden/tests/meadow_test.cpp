/*
 * Checks the meadow from its arithmetic up to the finished picture. The first tests call the art
 * functions directly, with times in milliseconds, and pin when a plant starts, how it overshoots
 * and sways and where the tag lies; the later ones show the card through meadowOf and count what
 * reaches the display list. Those counts rest on the timing: plant i starts after 120 + 30i and is
 * grown 520 later, so changing either figure moves the expected shadows and stamps too. A time of
 * nullopt gives the settled picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "agent/screens/garden/garden_meadow.hpp"
#include "agent/screens/garden/garden_meadow_waiting.hpp"
#include "agent/screens/garden/meadow_frame.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

using MarvaneDesign::MVPlantStage;
namespace A = MVMeadowArt;

// The differences of rowStarts give rows of 8, 10 and 10. In a row of m plants each stands in the
// middle of its own m-th of the width: plant 3 of row 1 is at 3.5 / 10 = 0.35, so none lies on an
// edge.
TEST(GardenSamples, TheSampleMeadowHasTwentyEightPlantsInThreeRows) {
  const auto& plants = MVGardenSamples::meadow();
  ASSERT_EQ(plants.size(), 28U);
  const std::size_t rowStarts[] = {0, 8, 18, 28};
  for (int row = 0; row < 3; ++row) {
    const std::size_t m = rowStarts[row + 1] - rowStarts[row];
    for (std::size_t i = 0; i < m; ++i) {
      const MVMeadowPlant& p = plants[rowStarts[row] + i];
      EXPECT_EQ(p.row, row);
      EXPECT_EQ(p.x, (static_cast<float>(i) + 0.5F) / static_cast<float>(m));
      // The nudge steps through five values from -0.4 to 0.4. Row 1, plant 3 gives (3 + 21) % 5 =
      // 4, so 0.8 - 0.4 = 0.4.
      EXPECT_NEAR(p.nudge, ((3 * row + 7 * static_cast<int>(i)) % 5) / 5.0 - 0.4, 1e-6);
    }
  }
  EXPECT_EQ(plants[0].stage, MVPlantStage::fruit);
  EXPECT_EQ(plants[4].stage, MVPlantStage::double_);
  EXPECT_EQ(plants[8].stage, MVPlantStage::bloom);
  EXPECT_EQ(plants[17].stage, MVPlantStage::sprout);
  EXPECT_EQ(plants[27].stage, MVPlantStage::seed);
  EXPECT_EQ(&MVGardenSamples::meadow(), &plants);  // built once
}

// Growth has no value up to and including the plant's start, then rises to 1 over 520 ms. Plant 39
// starts at 120 + 39 * 30 = 1290, so it is at 519 / 520 at 1809 and complete at 1810. Having no
// value differs from 0: it means the plant has not begun.
TEST(MeadowArt, PlantsPopUpOneAfterAnother) {
  struct Case {
    std::optional<double> time;
    std::size_t index;
    std::optional<double> g;
  };
  const Case cases[] = {
      {std::nullopt, 7, 1.0}, {std::nan(""), 7, 1.0},  // no number: settled
      {120, 0, std::nullopt}, {150, 0, 30.0 / 520},    {150, 1, std::nullopt},    {640, 0, 1.0},
      {1810, 39, 1.0},        {1809, 39, 519.0 / 520}, {12609, 399, 519.0 / 520}, {12610, 399, 1.0},
  };
  for (const Case& c : cases) {
    const auto g = A::growth(c.time, c.index);
    // A mismatch ends the test here, so whenever g has a value below, c.g has one to dereference.
    ASSERT_EQ(g.has_value(), c.g.has_value()) << c.index;
    if (g) {
      EXPECT_NEAR(*g, *c.g, 1e-12) << c.index;
    }
  }
  // The argument is a number of plants. The picture is final at 12000 or when the last plant is
  // grown, whichever is later: 379 plants finish at 120 + 378 * 30 + 520 = 11980, still under
  // 12000, while 400 finish at 12610.
  EXPECT_EQ(A::finalFrom(0), 12000);
  EXPECT_EQ(A::finalFrom(379), 12000);
  EXPECT_EQ(A::finalFrom(400), 12610);
}

// The height overshoots to 1.14 at g = 0.6, dips to 0.96 at 0.85 and ends at 1, while the width
// only widens evenly, as 0.9 + 0.1g.
TEST(MeadowArt, APlantShootsUpSettlesAndSwaysUntilTwelveSeconds) {
  struct Shape {
    double g, height, width;
  };
  const Shape shapes[] = {
      {0, 0, 0.9}, {0.3, 0.57, 0.93}, {0.6, 1.14, 0.96}, {0.85, 0.96, 0.985}, {1, 1, 1}};
  for (const Shape& s : shapes) {
    EXPECT_NEAR(A::heightFactor(s.g), s.height, 1e-12) << s.g;
    EXPECT_NEAR(A::widthFactor(s.g), s.width, 1e-12) << s.g;
  }
  // The amplitude is in degrees, whereas swayAngle answers in radians. It is halved at 10500,
  // midway between 9000 and 12000. From 12000 on the angle must be exactly 0, since the picture
  // counts as final from then.
  EXPECT_EQ(A::swayAmplitude(0), 5);
  EXPECT_EQ(A::swayAmplitude(8999), 5);
  EXPECT_NEAR(A::swayAmplitude(10500), 2.5, 1e-12);
  // x = 0 at 700 ms: a quarter turn of the 2.8-second period, the full 5°.
  EXPECT_NEAR(A::swayAngle(0, 700), 5 * std::numbers::pi / 180, 1e-12);
  EXPECT_EQ(A::swayAngle(0.3F, 12000), 0);
  EXPECT_EQ(A::swayAngle(0.3F, 50000), 0);
}

// The row number is clamped to 0 to 2, so -3 gives row 0's ground and 7 gives row 2's ground and
// scale.
TEST(MeadowArt, RowsOutsideTheThreeCountAsTheNearerEnd) {
  EXPECT_EQ(A::row(-3).ground, 128);
  EXPECT_EQ(A::row(1).ground, 160);
  EXPECT_EQ(A::row(7).ground, 198);
  EXPECT_EQ(A::row(7).plantScale, 0.40);
}

TEST(MeadowArt, TheTagStandsOverTheTopOfTheViewersPlantAndDropsIn) {
  const std::vector<MVMeadowPlant> plants{{MVPlantStage::seed, 0.5F, 2, 0},
                                          {MVPlantStage::star, 0, 0, 0.5F}};
  // Width 640: two points a unit. A seed reaches 20 plant units up, a star 110.
  const auto seed = A::tagPlace(plants, 0, 640, std::nullopt);
  ASSERT_TRUE(seed);
  // The landscape is 320 units wide with 18 left at either side, so x = 0.5 lands on 142 + 18 =
  // 160 units, which is 320 points here.
  EXPECT_NEAR(seed->centre.x, (0.5 * 284 + 18) * 2, 1e-9);
  // Only the ground and the plant's height scale with the width; the 24 and the 10.5 are plain
  // points added afterwards. That makes 190 * 2 + 13.5 = 393.5.
  EXPECT_NEAR(seed->centre.y, (198 - 20 * 0.40) * 2 + 24 - 10.5, 1e-9);
  EXPECT_EQ(seed->lift, 0);
  EXPECT_EQ(seed->opacity, 1);
  const auto star = A::tagPlace(plants, 1, 640, std::nullopt);
  ASSERT_TRUE(star);
  // In row 0 the nudge of 0.5 lowers the ground by 4 units and plants are drawn at 0.24: 132 -
  // 26.4 = 105.6 units, so the centre is at 224.7 points.
  EXPECT_NEAR(star->centre.y, (128 + 4 - 110 * 0.24) * 2 + 24 - 10.5, 1e-9);

  struct Drop {
    double time, lift, opacity;
  };
  // The drop runs from 1050 to 1470. At 1218 it is 168 / 420 = 0.4 of the way, and the lift left
  // is 0.6 squared, or 0.36, of 26, so the tag slows as it lands. It is already fully opaque by
  // then.
  const Drop drops[] = {{0, 26, 0}, {1050, 26, 0}, {1218, 26 * 0.36, 1}, {1470, 0, 1}};
  for (const Drop& d : drops) {
    const auto place = A::tagPlace(plants, 0, 320, d.time);
    EXPECT_NEAR(place->lift, d.lift, 1e-9) << d.time;
    EXPECT_NEAR(place->opacity, d.opacity, 1e-9) << d.time;
  }
  // No index, a negative one and one equal to the number of plants give no place, as does index 0
  // in an empty meadow, so a caller need not check the index first.
  for (const std::optional<std::int64_t> none : {std::optional<std::int64_t>{}, {-1}, {2}}) {
    EXPECT_EQ(A::tagPlace(plants, none, 320, std::nullopt), std::nullopt);
  }
  EXPECT_EQ(A::tagPlace({}, 0, 320, std::nullopt), std::nullopt);
}

// Plant 0 is the viewer's even when the list is empty, which then simply shows no tag. A test that
// needs another plant sets youIndex on the result.
MVGardenMeadow meadowOf(std::vector<MVMeadowPlant> plants, std::optional<double> time) {
  return {.plants = std::move(plants),
          .youIndex = 0,
          .youLabel = "You",
          .eyebrow = "Everyone's garden",
          .total = "28",
          .unit = "plants",
          .line = "growing today",
          .description = "28 plants growing today",
          .time = time};
}

using testkit::fillOpacities;

// The height is 214 scaled by width / 320, plus a fixed 24: 238 at 320 and 291.5 at 400. With no
// width, or an infinite one, the size falls back to that of 320.
TEST(GardenMeadow, TakesItsProportionsFromTheOfferedWidth) {
  EXPECT_EQ(MVMeadowFrame::size({}), ui::Size(320, 238));
  EXPECT_EQ(MVMeadowFrame::size({ui::infinity, std::nullopt}), ui::Size(320, 238));
  for (const double width : {320.0, 400.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(meadowOf(MVGardenSamples::meadow(), std::nullopt))
                               .frame(width, std::nullopt)
                               .accessibilityIdentifier("meadow"),
                           {.size = {width, 400}});
    EXPECT_EQ(h.get(ui::Query::testId("meadow")).frame().size(),
              ui::Size(width, 214 * width / 320 + 24));
    const auto& card = h.get(ui::Query::label("28 plants growing today")).element();
    EXPECT_TRUE(card.children.empty());
    EXPECT_EQ(fillOpacities(h, "#6B4A2E").size(), 28U);  // a shadow under every plant
  }
}

// The meadow has no plants, so the fills found here belong to the landscape alone. In the dark
// each listed opacity is 0.4 of its light value: 0.55 becomes 0.22, 1 becomes 0.4 and 0.5 becomes
// 0.2.
TEST(GardenMeadow, DimsItsHillsInTheDarkButNotItsPlants) {
  struct Case {
    ui::ColorScheme scheme;
    std::vector<double> leafLight, leaf;
  };
  const Case cases[] = {{ui::ColorScheme::light, {0.55, 1}, {0.5}},
                        {ui::ColorScheme::dark, {0.22, 0.4}, {0.2}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(meadowOf({}, std::nullopt)).frame(320, std::nullopt),
                           {.size = {320, 400}, .appearance = c.scheme});
    const auto light = fillOpacities(h, "#C4F28C");
    ASSERT_EQ(light.size(), c.leafLight.size());
    for (std::size_t i = 0; i < light.size(); ++i) EXPECT_NEAR(light[i], c.leafLight[i], 1e-9);
    const auto leaf = fillOpacities(h, "#7DB82F");
    ASSERT_EQ(leaf.size(), 1U);
    EXPECT_NEAR(leaf[0], c.leaf[0], 1e-9);
    EXPECT_EQ(h.count(ui::Query::text("You")), 0U);  // no plants, so no tag
  }
}

// Shadows stand in for plants in the count. At 180 plants 0 and 1 have begun, but plant 2, due at
// 120 + 60, has not, because a start is exclusive. Plant 27 is due at 930, so the whole meadow is
// there at 1000.
TEST(GardenMeadow, ItsEntranceShowsOnlyThePlantsThatHaveStarted) {
  struct Case {
    double time;
    std::size_t shadows;
  };
  const Case cases[] = {{0, 0}, {120, 0}, {150, 1}, {180, 2}, {1000, 28}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(meadowOf(MVGardenSamples::meadow(), c.time)).frame(320, std::nullopt),
               {.size = {320, 400}});
    EXPECT_EQ(fillOpacities(h, "#6B4A2E").size(), c.shadows) << c.time;
  }
}

// At 800 plants 0 to 22 have started, the last of them at 780, and plants 0 to 5 are grown, the
// last of them at 790. That gives 23 shadows and 6 plants as stamps; the settled picture has 28 of
// each.
TEST(GardenMeadow, StampsGrownPlantsFromPicturesAndDrawsGrowingOnesFromOutlines) {
  struct Case {
    std::optional<double> time;
    std::size_t stamps;  // a shadow under every plant started, and each plant grown
  };
  // 800 ms in, the six grown plants sway and seventeen more grow; from 12 s on all stand still.
  const Case cases[] = {{std::nullopt, 56}, {800, 23 + 6}, {12500, 56}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(meadowOf(MVGardenSamples::meadow(), c.time)).frame(320, std::nullopt),
               {.size = {320, 400}});
    std::size_t stamps = 0;
    for (const auto& item : h.displayList()) {
      stamps += std::holds_alternative<ui::SpriteItem>(item.content) ? 1 : 0;
    }
    EXPECT_EQ(stamps, c.stamps) << c.time.value_or(-1);
  }
}

// A meadow whose picture is final draws it in a layer whose pixels the renderer keeps, so a
// still frame stamps none of its plants again; one still moving draws straight on the card.
TEST(GardenMeadow, KeepsTheFinalPicturesPixelsAndDrawsAMovingOneAnew) {
  struct Case {
    std::optional<double> time;
    std::size_t keptLayers, stampsInside;
  };
  // At 11000 the last plant has been grown since 1450, but the sway is still fading, so nothing is
  // kept. This case separates being fully grown from being still.
  const Case cases[] = {{std::nullopt, 1, 56}, {12500, 1, 56}, {800, 0, 0}, {11000, 0, 0}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(meadowOf(MVGardenSamples::meadow(), c.time)).frame(320, std::nullopt),
               {.size = {320, 400}});
    std::size_t kept = 0, inside = 0, depth = 0;
    for (const auto& item : h.displayList()) {
      // depth is 0 outside the kept layer and counts the open groups within it, so the end of a
      // nested group does not end the counting early. The kept group has to be tested before the
      // ordinary one, as both are BeginGroup items.
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->keepsPixels) {
        ++kept;
        depth = 1;
      } else if (depth > 0 && std::holds_alternative<ui::BeginGroup>(item.content)) {
        ++depth;
      } else if (depth > 0 && std::holds_alternative<ui::EndGroup>(item.content)) {
        --depth;
      } else if (depth > 0 && std::holds_alternative<ui::SpriteItem>(item.content)) {
        ++inside;
      }
    }
    EXPECT_EQ(kept, c.keptLayers) << c.time.value_or(-1);
    EXPECT_EQ(inside, c.stampsInside) << c.time.value_or(-1);
  }
}

// At the same width the placeholder has the meadow's own size, 267.5 + 24 = 291.5 high at 400, so
// swapping one for the other moves nothing around it. breath is asked once for each bar's index,
// which gives the first bar 0.2 and the last 0.6.
TEST(GardenMeadowWaiting, StandsInTheMeadowsPlaceWithBreathingBars) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVGardenMeadowWaiting{.label = "Loading the garden",
                                            .breath = [](int bar) { return 0.2 * (bar + 1); }})
                 .frame(400, std::nullopt)
                 .accessibilityIdentifier("waiting"),
             {.size = {400, 400}});
  EXPECT_EQ(h.get(ui::Query::testId("waiting")).frame().size(), ui::Size(400, 214 * 1.25 + 24));
  EXPECT_TRUE(h.get(ui::Query::label("Loading the garden")).element().children.empty());
  // The card's edge and the bars share their colour; the bars are the three fills of it.
  const auto bars = fillOpacities(h, "#E4F4C8");
  ASSERT_EQ(bars.size(), 3U);
  EXPECT_NEAR(bars[0], 0.2, 1e-9);
  EXPECT_NEAR(bars[2], 0.6, 1e-9);
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// The landscape is a canvas, drawn the same way in either direction; the tag stands over the
// same plant.
TEST(GardenMeadow, KeepsItsTagOverThePlantRightToLeft) {
  const std::vector<MVMeadowPlant> plants{{MarvaneDesign::MVPlantStage::tree, 0.1F, 2, 0}};
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    const MVGardenMeadow meadow = meadowOf(plants, std::nullopt);
    ui::Harness h = f.show(ui::View(meadow).frame(320, std::nullopt),
                           {.size = {320, 400}, .direction = direction});
    const auto tag = h.get(ui::Query::text("You"));
    // The tag is moved by a draw transform that its layout frame does not include, so tx is added
    // to find where it is seen: 28.4 + 18 = 46.4 in both directions.
    const double centre = tag.frame().x + tag.frame().width / 2 + tag.drawTransform().tx;
    EXPECT_NEAR(centre, 0.1 * 284 + 18, 0.01) << static_cast<int>(direction);
  }
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// A NaN x or an infinite nudge drops just that plant, leaving 28 - 2 = 26 shadows. youIndex names
// one of the dropped plants, so the tag has nothing to stand over and goes too.
TEST(GardenMeadow, LeavesOutAPlantPlacedNowhereAndDrawsTheRest) {
  std::vector<MVMeadowPlant> plants = MVGardenSamples::meadow();
  plants[3].x = std::numeric_limits<float>::quiet_NaN();
  plants[5].nudge = std::numeric_limits<float>::infinity();
  ui::testkit::ViewFixture f;
  MVGardenMeadow meadow = meadowOf(plants, std::nullopt);
  meadow.youIndex = 3;
  ui::Harness h = f.show(ui::View(meadow).frame(320, std::nullopt), {.size = {320, 400}});
  EXPECT_EQ(fillOpacities(h, "#6B4A2E").size(), 26U);
  EXPECT_EQ(h.count(ui::Query::text("You")), 0U);
}

}  // namespace
}  // namespace MarvaneGarden
