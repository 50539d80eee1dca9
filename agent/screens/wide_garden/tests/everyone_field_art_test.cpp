/*
 * These tests follow a field of plants from its size to its drawing. A size is first taken to
 * whole points, the cache hands out a shared layout for it, and the art functions turn that layout
 * and a list of stages into sprites, a comparison key, the lens and the ground. Beds and stages
 * are matched by index, so a stage list shorter than the beds leaves plants out. Expected
 * positions are worked out again here from the layout's own rectangles, so the tests hold for
 * whatever layout the counts give.
 */
#include "agent/screens/wide_garden/everyone_field_art.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "agent/kit/garden/plant_pictures.hpp"
#include "agent/screens/wide_garden/everyone_field_cache.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;
using Layout = MVWideEveryoneFieldLayout;
using ui::Query;
using Counts = std::vector<std::int64_t>;
namespace Art = MVWideEveryoneArt;

// Bed i takes stage i from this list. The sprite test compares a sprite's picture with its bed
// number, so that check depends on this order.
const std::vector<MVPlantStage> kArtNineStages = {
    MVPlantStage::seed, MVPlantStage::sprout, MVPlantStage::leafy,
    MVPlantStage::bud,  MVPlantStage::bloom,  MVPlantStage::double_,
    MVPlantStage::tree, MVPlantStage::fruit,  MVPlantStage::star};

TEST(EveryoneFieldCache, TakesSizesToWholePointsHalvesAwayFromZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    ui::Size in, out;
  };
  // Numbers that are not finite become 0 on their own side only, so {nan, 10} keeps its 10, while
  // a huge finite side is held to 16384.
  const Case cases[] = {
      {{600.4, 299.5}, {600, 300}}, {{600.5, 300.49}, {601, 300}}, {{-0.5, -2.5}, {-1, -3}},
      {{nan, 10}, {0, 10}},         {{inf, -inf}, {0, 0}},         {{1e12, 5}, {16384, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(everyoneWholePoints(c.in), c.out) << c.in.width << " x " << c.in.height;
  }
}

TEST(EveryoneFieldCache, LaysOutAgainOnlyWhenCountsWholeSizeOrYourBedChange) {
  MVWideEveryoneFieldCache cache;
  // The comparisons below are between pointers, so equality means that nothing was laid out again.
  // Keeping first and wider alive matters: a freed layout's address could be reused and make a new
  // layout look like the old one.
  const auto first = cache.layout({5, 0, 2}, 0, {600.2, 300.3});
  EXPECT_EQ(first->size, (ui::Size{600, 300}));
  EXPECT_EQ(cache.layout({5, 0, 2}, 0, {599.6, 299.9}), first);  // the same whole points
  const auto wider = cache.layout({5, 0, 2}, 0, {601, 300});
  EXPECT_NE(wider, first);
  EXPECT_NE(cache.layout({5, 1, 2}, 0, {601, 300}), wider);
  const auto mine = cache.layout({5, 1, 2}, 2, {601, 300});
  // Compares by value with a layout built directly, to show that the cache passes on the counts,
  // your bed and the size unchanged.
  EXPECT_EQ(*mine, Layout({5, 1, 2}, 2, {601, 300}));
  EXPECT_NE(cache.layout({5, 1, 2}, std::nullopt, {601, 300}), mine);
  EXPECT_EQ(first->plants.size(), 7U);  // a layout handed out stays whole
}

TEST(EveryoneFieldPlants, TheKeyTellsPlantsMovedBetweenMinimumWidthBeds) {
  // Under 552 points every bed sits at its minimum: the beds alone are the same.
  Counts one(9, 0), other(9, 0);
  one[0] = 1;
  other[1] = 1;
  // Nine beds of 56 points and eight gaps of 6 need 504 + 48 = 552 points. At 500 the counts no
  // longer affect the widths, so only the plant's own place can tell these two layouts apart.
  const Layout a(one, std::nullopt, {500, 300});
  const Layout b(other, std::nullopt, {500, 300});
  ASSERT_EQ(a.beds, b.beds);
  ASSERT_EQ(a.plants.size(), b.plants.size());
  EXPECT_NE(Art::plantsKey(a, kArtNineStages), Art::plantsKey(b, kArtNineStages));
}

TEST(EveryoneFieldPlants, TheKeyComparesWhatThePlantsShow) {
  const Layout base({30, 20, 10}, 1, {600, 300});
  const Layout same({30, 20, 10}, 1, {600, 300});
  EXPECT_EQ(Art::plantsKey(base, kArtNineStages), Art::plantsKey(same, kArtNineStages));
  struct Case {
    const char* name;
    Layout other;
    std::vector<MVPlantStage> stages;
  };
  // Each case changes one input and leaves the rest, so a key that ignored that input would fail
  // under its own name. The last case keeps the very same layout and changes the stages of its
  // three beds.
  const Case cases[] = {
      {"another size", Layout({30, 20, 10}, 1, {601, 300}), kArtNineStages},
      {"another you", Layout({30, 20, 10}, 0, {600, 300}), kArtNineStages},
      {"another count", Layout({30, 21, 10}, 1, {600, 300}), kArtNineStages},
      {"other stages", base, {MVPlantStage::star, MVPlantStage::seed, MVPlantStage::bud}},
  };
  for (const Case& c : cases)
    EXPECT_NE(Art::plantsKey(base, kArtNineStages), Art::plantsKey(c.other, c.stages)) << c.name;
}

TEST(EveryoneFieldPlants, EachSpriteStandsOnItsRectanglesBottomMiddle) {
  const Layout layout({12, 7, 30}, std::nullopt, {600, 300});
  const auto sprites = Art::plantSprites(layout, kArtNineStages);
  ASSERT_EQ(sprites.size(), layout.plants.size());
  using P = MarvaneDesign::MVPlantPictures;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const ui::Rect& r = layout.plants[i].rect;
    const double k = r.width / 120;  // a 120-unit plant as wide as its rectangle
    EXPECT_FLOAT_EQ(sprites[i].x, static_cast<float>(r.midX() + P::kLeft * k)) << i;
    EXPECT_FLOAT_EQ(sprites[i].y, static_cast<float>(r.maxY() + P::kTop * k)) << i;
    EXPECT_FLOAT_EQ(sprites[i].width, static_cast<float>(P::kWidth * k)) << i;
    // The bed number can stand for the picture only because kArtNineStages is in picture order.
    // The picture follows the stage, not the bed: in the next test bed 0 holds a bud and no sprite
    // has picture 0.
    EXPECT_EQ(sprites[i].picture, static_cast<std::uint32_t>(layout.plants[i].bed));
  }
}

TEST(EveryoneFieldPlants, PlantsOfBedsWithoutAStageAreNotDrawn) {
  const Layout layout({3, 4, 5}, std::nullopt, {600, 300});
  const std::vector<MVPlantStage> two = {MVPlantStage::bud, MVPlantStage::tree};
  const auto sprites = Art::plantSprites(layout, two);
  // Beds 0 and 1 give 3 + 4 = 7 sprites. The 5 plants of bed 2 have no stage and are skipped,
  // though they stay in the layout.
  EXPECT_EQ(sprites.size(), 7U);
  for (const auto& s : sprites) EXPECT_NE(s.picture, 0U);  // bud and tree only
  const ui::Point anywhere{layout.plants.back().rect.midX(), layout.plants.back().rect.maxY()};
  for (std::size_t i : Art::lensPlants(layout, two, anywhere)) EXPECT_LT(layout.plants[i].bed, 2);
}

TEST(EveryoneFieldLens, ShowsThePlantsWithin54PointsOfThePointer) {
  const Layout layout({400, 300, 500}, std::nullopt, {900, 500});
  const ui::Point center{450, 300};
  const auto shown = Art::lensPlants(layout, kArtNineStages, center);
  ASSERT_FALSE(shown.empty());
  // Walks the plants and the lens's list together, which works because the list holds plant
  // indices in rising order. A missing or extra plant fails at its index, and the final check on k
  // catches entries left over.
  std::size_t k = 0;
  for (std::size_t i = 0; i < layout.plants.size(); ++i) {
    const ui::Rect& r = layout.plants[i].rect;
    // Sideways only the plant's middle counts, but up and down any overlap of its rectangle with
    // the 54 points is enough.
    const bool near =
        std::abs(r.midX() - center.x) < 54 && r.maxY() > center.y - 54 && r.minY() < center.y + 54;
    const bool listed = k < shown.size() && shown[k] == i;
    EXPECT_EQ(near, listed) << i;
    if (listed) ++k;
  }
  EXPECT_EQ(k, shown.size());
  EXPECT_TRUE(
      Art::lensPlants(Layout({}, std::nullopt, {900, 500}), kArtNineStages, center).empty());
}

TEST(EveryoneFieldLens, DrawsOnlyTheChosenPlantsThatReachIntoItsSquare) {
  // A dense field: many of the plants within 54 points of the pointer lie wholly outside the
  // 168-point square that the lens shows, 3.5 times larger.
  auto layout =
      std::make_shared<const Layout>(Counts{4000, 3000, 5000}, std::nullopt, ui::Size{900, 500});
  // The square reaches 84 points from its middle, and at 3.5 times the size that is 84 / 3.5 = 24
  // points of the field, well inside the 54 by which plants are chosen.
  const ui::Point center{450, 300};
  ui::testkit::ViewFixture f;
  auto h = f.show(
      Art::lens(layout, kArtNineStages, center, std::make_shared<MarvaneDesign::MVPlantPictures>()),
      {.size = {300, 300}});
  const ui::Rect lens = h.get(Query::kind("canvas")).frame();
  // The box of each plant's stamp (which holds its art), by where it lands.
  std::map<std::pair<double, double>, ui::Rect> plants;
  for (const auto& item : h.displayList()) {
    const auto* stamps = std::get_if<ui::SpriteItem>(&item.content);
    if (stamps == nullptr) continue;
    for (const ui::Sprite& s : *stamps->sprites) {
      const ui::Point o = item.transform.apply({s.x, s.y});
      // Sprites that land on the same corner count once, since try_emplace keeps the first box.
      // The box uses only the transform's two scales, so it holds as long as nothing is rotated or
      // skewed.
      plants.try_emplace(
          {o.x, o.y}, ui::Rect{o.x, o.y, s.width * item.transform.a, s.height * item.transform.d});
    }
  }
  ASSERT_GT(plants.size(), 10U);
  for (const auto& [foot, art] : plants)
    EXPECT_TRUE(art.maxX() >= lens.minX() && art.minX() <= lens.maxX() &&
                art.maxY() >= lens.minY() && art.minY() <= lens.maxY())
        << foot.first << "," << foot.second;
  // Fewer boxes than chosen plants shows that some were dropped before drawing; the check above
  // keeps an empty drawing from passing.
  EXPECT_LT(plants.size(), Art::lensPlants(*layout, kArtNineStages, center).size());
}

TEST(EveryoneFieldGround, RisesAboveTheFieldAndEndsSixPointsBelowIt) {
  const ui::Rect field{16, 136, 868, 198};
  // The ground spans the full 900 points, not just the field's 868. The field ends at 136 + 198 =
  // 334, so the ground ends at 340, and its crest must lie between 116 and 136.
  const ui::Rect box = Art::groundPath(900, field).bounds();
  EXPECT_EQ(box.minX(), 0);
  EXPECT_EQ(box.maxX(), 900);
  EXPECT_EQ(box.maxY(), field.maxY() + 6);
  EXPECT_LT(box.minY(), field.minY());  // the crest, over the field's top edge
  EXPECT_GT(box.minY(), field.minY() - 20);
}

}  // namespace
}  // namespace MarvaneWideGarden
