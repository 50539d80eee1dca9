/*
 * These tests show the whole card in a test window and check it through what a user would find:
 * labels, frames, the bed a click reports and the items in the display list. The fixture builds a
 * card from plain counts and records each opened bed. Pointer events take effect in the tree only
 * after an update, and animations move only when the fixture's clock is advanced, so the tests
 * send input, advance the clock where something animates, update, and then ask for frames again.
 */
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

// The words are fixed and do not follow the counts a test passes in, so 1,234 says nothing about
// how many plants are drawn. Tests look for the description to tell whether the header is there.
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
    // Stages repeat after nine beds, so more counts than stages are fine. A value of mine past the
    // last bed marks none as yours.
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i % 9],
                    .count = counts[i],
                    .name = name,
                    .countText = std::to_string(counts[i]),
                    .description = name + " label",
                    .mine = i == mine});
  }
  return beds;
}

// Adds up the sprites of each layer, the lens's own stamps included, so it gives the number of
// plants only while no lens is shown.
std::size_t spritesDrawn(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::SpriteItem>(&item.content)) n += s->sprites->size();
  return n;
}

struct EveryoneFieldTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::int64_t> opened;
  // The default of 99 lies past the beds of these tests, so no bed is yours. The action captures
  // the fixture, which must therefore outlive the card.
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
  // A card needs both its words and its beds; with either one unset it shows the placeholder.
  // Leaving the beds unset is not the same as passing an empty list, which keeps the header, as
  // FieldsWithoutBedsOrRoomDrawNoPlantsAndNoLabels shows.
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
  // Reduced motion puts the plants at full opacity from the start, so the check below needs no
  // time to pass.
  auto h = f.show(ui::View(field({40, 0, 25, 10}, 0)), {.size = {900, 500}, .reduceMotion = true});
  // 40 + 0 + 25 + 10 = 75: one sprite for each member. The empty bed adds none but still has its
  // label below.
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
  // Takes x from the field's left edge, the same origin the bed ranges use, so a range can be
  // clicked without converting it.
  const auto clickAt = [&](double x) {
    ui::InputRouter& in = h.input();
    in.pointerDown({area.x + x, area.midY()}, 1);
    in.pointerUp({area.x + x, area.midY()}, 1.05);
    h.update();
  };
  clickAt(5);               // the first bed
  clickAt(area.width - 5);  // the last
  // Asks the layout for the ranges instead of writing them down. In a field 868 wide the empty bed
  // would run from about 485 to 541, and the click after it lands in the middle of the 6-point
  // gap.
  const auto beds = MVWideEveryoneFieldLayout::everyoneBedRanges({40, 0, 25}, area.width);
  clickAt((beds[1].lower + beds[1].upper) / 2);  // the empty middle bed: nothing
  clickAt(beds[1].upper + 3);                    // the gap after it: nothing
  // Four clicks but two entries: the empty bed and the gap must not call the action at all.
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
  // The lens is centred on the pointer, not placed beside it.
  EXPECT_DOUBLE_EQ(lens.midX(), area.x + 300);
  EXPECT_DOUBLE_EQ(lens.midY(), area.y + 100);
  EXPECT_EQ(lens.width, 168);
  h.input().pointerMove({area.x + 500, area.y + 50}, 1.1);
  h.update();
  // The frame read earlier is a copy of the old position, so it has to be fetched again after the
  // update.
  lens = h.get(Query::testId("everyone.lens")).frame();
  EXPECT_DOUBLE_EQ(lens.midX(), area.x + 500);
  h.input().pointerExit();
  h.update();
  EXPECT_FALSE(h.find(Query::testId("everyone.lens")));
}

// The clips in force around the plants' sprites and around the lens's first drawing, as the
// display list nests its groups, in window points.
struct FieldClips {
  std::vector<ui::Rect> aroundPlants;  // the clips the plants are drawn in
  std::vector<ui::Rect> aroundLens;    // those the lens's first drawing is in
};
FieldClips fieldClips(ui::Harness& h) {
  FieldClips found;
  // A stack of the groups still open. A group without a clip is pushed as an empty entry, so that
  // each end of a group removes its own begin and not an outer clip.
  std::vector<std::optional<ui::Rect>> open;
  const auto clips = [&] {
    // Lists the clips from the outermost group inwards, leaving out groups that have none.
    std::vector<ui::Rect> out;
    for (const auto& c : open)
      if (c) out.push_back(*c);
    return out;
  };
  bool lensSeen = false;
  for (const auto& item : h.displayList()) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content)) {
      std::optional<ui::Rect> clip;
      if (g->clip) {
        const ui::Rect b = g->clip->bounds();
        // Takes the clip from the group's own coordinates to the window's. Only the origin and the
        // two scales are used, so this holds for moves and scaling but not for rotation.
        const ui::Point o = item.transform.apply(b.origin());
        clip = ui::Rect{o.x, o.y, b.width * item.transform.a, b.height * item.transform.d};
      }
      open.push_back(clip);
    } else if (std::holds_alternative<ui::EndGroup>(item.content)) {
      if (!open.empty()) open.pop_back();
    } else if (!lensSeen && std::holds_alternative<ui::SpriteItem>(item.content)) {
      // Each sprite layer before the lens overwrites the last result, and none after it does. This
      // relies on the plants being drawn before the lens.
      found.aroundPlants = clips();  // the field's plants (the lens's own stamps come after)
    } else if (const auto* fill = std::get_if<ui::FillItem>(&item.content);
               fill && !lensSeen && fill->path.bounds().width == 168) {
      lensSeen = true;  // the lens's ground, the first thing it draws
      found.aroundLens = clips();
    }
  }
  return found;
}

TEST_F(EveryoneFieldTest, TheCardClipsTheLensAtItsRoundedEdgeAndLeavesThePlantsUnclipped) {
  auto h = f.show(ui::View(field({400, 300, 250})), {.size = {900, 500}, .reduceMotion = true});
  // Nothing else reaches past the card: the plants need no clip (a clip would put the card and
  // its plants in a layer of their own, composited again on every frame).
  EXPECT_TRUE(fieldClips(h).aroundPlants.empty());
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  // Half of the lens is 84 points, so with the pointer 4 points in, its left edge lies 80 points
  // left of the field, which is further than the card's margin.
  h.input().pointerMove({area.x + 4, area.y + 4}, 1);  // near the card's top-left corner
  h.update();
  ASSERT_TRUE(h.find(Query::testId("everyone.lens")));
  const ui::Rect lens = h.get(Query::testId("everyone.lens")).frame();
  EXPECT_LT(lens.minX(), 0);  // the lens reaches past the card's edge
  const FieldClips clips = fieldClips(h);
  EXPECT_TRUE(clips.aroundPlants.empty());
  ASSERT_FALSE(clips.aroundLens.empty());
  // The front entry is the outermost clip, and its bounds are those of the whole card.
  EXPECT_EQ(clips.aroundLens.front(), ui::Rect(0, 0, 900, 500));  // the card's rounded rectangle
}

TEST_F(EveryoneFieldTest, MovingTheLensDoesNotRepaintThePlants) {
  auto h = f.show(ui::View(field({400, 300, 250})), {.size = {900, 500}});
  // Returns the first sprite layer, which is the field's even when the lens is open, because the
  // lens's stamps come later in the list.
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
  // Compares the pointers to the two sprite lists, not their contents, so an equal list built anew
  // would fail.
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
  // Four beds less the hovered one. The first hover shows its veils at full strength in the same
  // update, while moving to another label needs time to settle.
  EXPECT_EQ(veils(), 3U);
  const ui::Rect next = h.get(Query::label("Bed 3 label")).frame();
  h.input().pointerMove({next.midX(), next.midY()}, 1.1);
  h.update();
  f.clock.advance(1);  // the spring settles
  h.update();
  EXPECT_EQ(veils(), 3U);  // every bed but 3
  // A point near the card's corner, away from the labels, so that no bed is hovered.
  h.input().pointerMove({5, 5}, 1.2);
  h.update();
  f.clock.advance(1);  // the veils fade out
  h.update();
  EXPECT_EQ(veils(), 0U);
}

TEST_F(EveryoneFieldTest, FadesThePlantsInUnlessMotionIsReduced) {
  auto calm = f.show(ui::View(field({40, 30})), {.size = {900, 500}, .reduceMotion = true});
  // Read before the clock moves, so a fade that had only just begun would fail here.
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
  // The field is 32 points narrower than its card, so a card 30 points wide has no width left for
  // it.
  const Case cases[] = {
      {"no beds", {}, {900, 500}},
      {"too narrow for a field", {40, 30}, {30, 500}},
  };
  for (const Case& c : cases) {
    auto h = f.show(ui::View(field(c.counts, 0)), {.size = c.size, .reduceMotion = true});
    EXPECT_EQ(spritesDrawn(h), 0U) << c.name;
    EXPECT_FALSE(h.find(Query::label("Bed 0 label"))) << c.name;
  }
  // Here the list of beds is given but empty, so the card shows its header and not the
  // placeholder.
  auto h = f.show(ui::View(field({}, 0)), {.size = {900, 500}});
  EXPECT_TRUE(h.find(Query::label("1,234 plants growing today")));  // the header stays
}

TEST_F(EveryoneFieldTest, KeepsItsFieldBetweenTheHeaderAndTheLabels) {
  auto h = f.show(ui::View(field({40, 30}, 0)), {.size = {900, 400}, .reduceMotion = true});
  const ui::Rect area = h.get(Query::testId("everyone.field")).frame();
  const ui::Rect label = h.get(Query::label("Bed 0 label")).frame();
  EXPECT_GE(area.minY(), 136);
  EXPECT_DOUBLE_EQ(label.minY(), area.maxY() + 10);
  // At least 66 points stay free under the field for the labels, so in a card 400 high it ends at
  // 334 or above.
  EXPECT_GE(400 - area.maxY(), 66);
  EXPECT_DOUBLE_EQ(label.minX(), 16);
}

TEST_F(EveryoneFieldTest, RightToLeftKeepsTheBedsInFieldOrder) {
  auto h = f.show(ui::View(field({40, 30, 20}, 0)),
                  {.size = {900, 500}, .direction = ui::LayoutDirection::rightToLeft});
  const double first = h.get(Query::label("Bed 0 label")).frame().minX();
  const double last = h.get(Query::label("Bed 2 label")).frame().minX();
  // The plants are laid out from the left whatever the reading direction. Labels that turned
  // around would stand under the wrong beds.
  EXPECT_LT(first, last);
  EXPECT_DOUBLE_EQ(first, 16);
}

}  // namespace
}  // namespace MarvaneWideGarden
