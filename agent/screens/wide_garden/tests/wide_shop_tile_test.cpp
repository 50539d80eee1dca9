/*
 * Checks a shop tile's border, its response to the pointer and its accessibility. ShopTileShown
 * builds one tile of 120 by 170 and records presses and hover calls, so a test can compare what is
 * drawn with what was reported. The border is read from the display list, where it is the first
 * stroke; the art is plain text, so it adds no stroke of its own.
 */
#include "agent/screens/wide_garden/wide_shop_tile.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

// Both callbacks capture `this`, so the object must stay in place for as long as the harness is
// used.
struct ShopTileShown {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  std::vector<bool> hovers;
  ui::Harness show(bool selected, bool dim, MarvaneGarden::MVMirrorCaption caption) {
    return f.show(ui::View(MVWideShopTile{.name = "Clay pot",
                                          .caption = std::move(caption),
                                          .selected = selected,
                                          .dim = dim,
                                          .description = "Clay pot, 40 coins",
                                          .action = [this] { ++pressed; },
                                          .hover = [this](bool in) { hovers.push_back(in); },
                                          .art = ui::Text("art")})
                      .frame(120, 170),
                  {.size = {200, 200}});
  }
};

std::optional<ui::StrokeItem> tileBorder(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) return *s;
  return std::nullopt;
}

TEST(WideShopTile, TheBorderTellsChosenFromHoveredFromPlain) {
  struct Case {
    const char* name;
    bool selected, hovered;
    const char* hex;
    double width;
  };
  // Being chosen outranks being hovered: the two chosen rows share colour and width, and the
  // pointer changes the border only on a tile that is not chosen.
  const Case cases[] = {
      {"plain", false, false, "#E8E6F0", 1},
      {"hovered", false, true, "#DBD8E6", 1},
      {"chosen", true, false, "#A08CF3", 2},
      {"chosen and hovered", true, true, "#A08CF3", 2},
  };
  for (const Case& c : cases) {
    ShopTileShown t;
    auto h = t.show(c.selected, false, MarvaneGarden::MVMirrorCaption::price("40"));
    // Taken before the pointer moves, so the rise of 2 is measured against the tile's own resting
    // place.
    const double restY = h.get(Query::text("art")).drawTransform().ty;
    if (c.hovered) {
      h.input().pointerMove({60, 60}, 1);
      h.update();
      t.f.clock.advance(1);
      h.update();
      EXPECT_DOUBLE_EQ(h.get(Query::text("art")).drawTransform().ty, restY - 2) << c.name;
      // One entry means that staying over the tile through two updates reports the hover just
      // once.
      EXPECT_EQ(t.hovers, std::vector<bool>{true}) << c.name;
    }
    ASSERT_TRUE(tileBorder(h)) << c.name;
    EXPECT_EQ(ui::solidColor(tileBorder(h)->paint)->hex(), c.hex) << c.name;
    EXPECT_EQ(tileBorder(h)->style.lineWidth, c.width) << c.name;
  }
}

TEST(WideShopTile, ALockedPieceStillTakesTheClickAndReadsAsOneButton) {
  ShopTileShown t;
  auto h = t.show(true, true, MarvaneGarden::MVMirrorCaption::locked("Day 30"));
  // The tile is found by its description, which is its label, and not by the name drawn on it.
  EXPECT_TRUE(h.tap(Query::label("Clay pot, 40 coins")));
  EXPECT_EQ(t.pressed, 1);
  const auto& tile = h.accessibilityTree().children.at(0);
  EXPECT_TRUE(tile.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(tile.hasTrait(ui::AccessibilityTrait::selected));
  // The name, caption and art are not offered as elements of their own.
  EXPECT_TRUE(tile.children.empty());
  EXPECT_DOUBLE_EQ(h.get(Query::text("art")).opacity(), 0.45);  // dimmed
  EXPECT_EQ(h.get(Query::text("Clay pot")).frame().minX(), 4);
}

}  // namespace
}  // namespace MarvaneWideGarden
