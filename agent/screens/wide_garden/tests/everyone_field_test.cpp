#include "agent/screens/wide_garden/everyone_field.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "agent/screens/wide_garden/everyone_field_layout.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;
using ui::Query;

MVWideEveryoneField::Words fieldTestWords() {
  return {.eyebrow = "Everyone",
          .total = "1,234",
          .unit = "plants",
          .line = "growing today",
          .trailing = "Nine stages",
          .hint = "Point to look closer",
          .you = "You",
          .description = "1,234 plants growing today"};
}

std::vector<MVWideEveryoneField::Bed> fieldTestBeds(const std::vector<std::int64_t>& counts,
                                                    std::size_t mine) {
  std::vector<MVWideEveryoneField::Bed> beds;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const std::string name = "Bed " + std::to_string(i);
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i % 9],
                    .count = counts[i],
                    .name = name,
                    .countText = std::to_string(counts[i]),
                    .description = name + " label",
                    .mine = i == mine});
  }
  return beds;
}

std::size_t spritesDrawn(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::SpriteItem>(&item.content)) n += s->sprites->size();
  return n;
}

struct EveryoneFieldTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::int64_t> opened;
  MVWideEveryoneField field(const std::vector<std::int64_t>& counts, std::size_t mine = 99) {
    return {.words = fieldTestWords(),
            .beds = fieldTestBeds(counts, mine),
            .action = [this](std::int64_t bed) { opened.push_back(bed); }};
  }
};

TEST_F(EveryoneFieldTest, WithoutWordsOrBedsShowsThePlaceholderSpokenAsWaiting) {
  struct Case {
    const char* name;
    MVWideEveryoneField field;
    std::string spoken;
  };
  const Case cases[] = {
      {"waiting", {.waiting = "Loading the garden"}, "Loading the garden"},
      {"no words", {.beds = fieldTestBeds({3, 4}, 0)}, ""},
      {"no beds", {.words = fieldTestWords(), .waiting = "Still counting"}, "Still counting"},
  };
  for (const Case& c : cases) {
    auto h = f.show(ui::View(c.field), {.size = {900, 500}});
    EXPECT_FALSE(h.find(Query::label("1,234 plants growing today"))) << c.name;
    EXPECT_FALSE(h.find(Query::testId("everyone.plants"))) << c.name;
    if (!c.spoken.empty()) {
      EXPECT_TRUE(h.find(Query::label(c.spoken))) << c.name;
    }
  }
}

TEST_F(EveryoneFieldTest, DrawsEveryPlantOfTheLayoutInOneLayerUnderTheHeader) {
  auto h = f.show(ui::View(field({40, 0, 25, 10}, 0)), {.size = {900, 500}, .reduceMotion = true});
  EXPECT_EQ(spritesDrawn(h), 75U);
  const ui::Rect plants = h.get(Query::testId("everyone.plants")).frame();
  EXPECT_EQ(plants.x, 16);
  EXPECT_GE(plants.y, 136);  // under the header, at least the card's minimum top
  EXPECT_EQ(plants.width, 900 - 32);
  EXPECT_GT(plants.height, 0);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("everyone.plants")).opacity(), 1);
  EXPECT_TRUE(h.find(Query::label("1,234 plants growing today")));
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(h.find(Query::label("Bed " + std::to_string(i) + " label"))) << i;
}

TEST_F(EveryoneFieldTest, AClickOpensTheBedUnderItOnlyWhenItHasMembers) {
  auto h = f.show(ui::View(field({40, 0, 25})), {.size = {900, 500}});
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  const auto clickAt = [&](double x) {
    ui::InputRouter& in = h.input();
    in.pointerDown({area.x + x, area.midY()}, 1);
    in.pointerUp({area.x + x, area.midY()}, 1.05);
    h.update();
  };
  clickAt(5);               // the first bed
  clickAt(area.width - 5);  // the last
  const auto beds = MVWideEveryoneFieldLayout::everyoneBedRanges({40, 0, 25}, area.width);
  clickAt((beds[1].lower + beds[1].upper) / 2);  // the empty middle bed: nothing
  clickAt(beds[1].upper + 3);                    // the gap after it: nothing
  EXPECT_EQ(opened, (std::vector<std::int64_t>{0, 2}));
  h.tap(Query::label("Bed 1 label"));  // the empty bed's label: nothing either
  h.tap(Query::label("Bed 2 label"));
  EXPECT_EQ(opened, (std::vector<std::int64_t>{0, 2, 2}));
}

TEST_F(EveryoneFieldTest, TheLensFollowsThePointerAndLeavesWithIt) {
  auto h = f.show(ui::View(field({40, 30, 25})), {.size = {900, 500}});
  EXPECT_FALSE(h.find(Query::testId("everyone.lens")));
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  h.input().pointerMove({area.x + 300, area.y + 100}, 1);
  h.update();
  ASSERT_TRUE(h.find(Query::testId("everyone.lens")));
  ui::Rect lens = h.get(Query::testId("everyone.lens")).frame();
  EXPECT_DOUBLE_EQ(lens.midX(), area.x + 300);
  EXPECT_DOUBLE_EQ(lens.midY(), area.y + 100);
  EXPECT_EQ(lens.width, 168);
  h.input().pointerMove({area.x + 500, area.y + 50}, 1.1);
  h.update();
  lens = h.get(Query::testId("everyone.lens")).frame();
  EXPECT_DOUBLE_EQ(lens.midX(), area.x + 500);
  h.input().pointerExit();
  h.update();
  EXPECT_FALSE(h.find(Query::testId("everyone.lens")));
}

TEST_F(EveryoneFieldTest, MovingTheLensDoesNotRepaintThePlants) {
  auto h = f.show(ui::View(field({400, 300, 250})), {.size = {900, 500}});
  const auto spritesOf = [&]() -> const ui::SpriteItem* {
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::SpriteItem>(&item.content)) return s;
    return nullptr;
  };
  ASSERT_TRUE(spritesOf());
  const auto before = spritesOf()->sprites;
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  h.input().pointerMove({area.x + 300, area.y + 100}, 1);
  h.update();
  h.input().pointerMove({area.x + 320, area.y + 120}, 1.1);
  h.update();
  ASSERT_TRUE(spritesOf());
  EXPECT_EQ(spritesOf()->sprites, before);  // the very same sprites, not drawn again
}

TEST_F(EveryoneFieldTest, HoveringALabelVeilsEveryOtherBed) {
  auto h = f.show(ui::View(field({40, 30, 25, 10})), {.size = {900, 500}});
  const auto veils = [&] {
    std::size_t n = 0;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (auto c = ui::solidColor(fill->paint); c && c->hex() == "#FCFCFEAD") ++n;  // 0.68
    return n;
  };
  EXPECT_EQ(veils(), 0U);
  const ui::Rect label = h.get(Query::label("Bed 2 label")).frame();
  h.input().pointerMove({label.midX(), label.midY()}, 1);
  h.update();
  EXPECT_EQ(veils(), 3U);
  const ui::Rect next = h.get(Query::label("Bed 3 label")).frame();
  h.input().pointerMove({next.midX(), next.midY()}, 1.1);
  h.update();
  f.clock.advance(1);  // the spring settles
  h.update();
  EXPECT_EQ(veils(), 3U);  // every bed but 3
  h.input().pointerMove({5, 5}, 1.2);
  h.update();
  f.clock.advance(1);  // the veils fade out
  h.update();
  EXPECT_EQ(veils(), 0U);
}

TEST_F(EveryoneFieldTest, FadesThePlantsInUnlessMotionIsReduced) {
  auto calm = f.show(ui::View(field({40, 30})), {.size = {900, 500}, .reduceMotion = true});
  EXPECT_DOUBLE_EQ(calm.get(Query::testId("everyone.plants")).opacity(), 1);
  auto moving = f.show(ui::View(field({40, 30})), {.size = {900, 500}});
  f.clock.advance(1);  // the fade is over
  moving.update();
  EXPECT_DOUBLE_EQ(moving.get(Query::testId("everyone.plants")).opacity(), 1);
}

TEST_F(EveryoneFieldTest, FieldsWithoutBedsOrRoomDrawNoPlantsAndNoLabels) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> counts;
    ui::Size size;
  };
  const Case cases[] = {
      {"no beds", {}, {900, 500}},
      {"too narrow for a field", {40, 30}, {30, 500}},
  };
  for (const Case& c : cases) {
    auto h = f.show(ui::View(field(c.counts, 0)), {.size = c.size, .reduceMotion = true});
    EXPECT_EQ(spritesDrawn(h), 0U) << c.name;
    EXPECT_FALSE(h.find(Query::label("Bed 0 label"))) << c.name;
  }
  auto h = f.show(ui::View(field({}, 0)), {.size = {900, 500}});
  EXPECT_TRUE(h.find(Query::label("1,234 plants growing today")));  // the header stays
}

TEST_F(EveryoneFieldTest, KeepsItsFieldBetweenTheHeaderAndTheLabels) {
  auto h = f.show(ui::View(field({40, 30}, 0)), {.size = {900, 400}, .reduceMotion = true});
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  const ui::Rect label = h.get(Query::label("Bed 0 label")).frame();
  EXPECT_GE(area.minY(), 136);
  EXPECT_DOUBLE_EQ(label.minY(), area.maxY() + 10);
  EXPECT_GE(400 - area.maxY(), 66);
  EXPECT_DOUBLE_EQ(label.minX(), 16);
}

TEST_F(EveryoneFieldTest, RightToLeftKeepsTheBedsInFieldOrder) {
  auto h = f.show(ui::View(field({40, 30, 20}, 0)),
                  {.size = {900, 500}, .direction = ui::LayoutDirection::rightToLeft});
  const double first = h.get(Query::label("Bed 0 label")).frame().minX();
  const double last = h.get(Query::label("Bed 2 label")).frame().minX();
  EXPECT_LT(first, last);
  EXPECT_DOUBLE_EQ(first, 16);
}

}  // namespace
}  // namespace MarvaneWideGarden
