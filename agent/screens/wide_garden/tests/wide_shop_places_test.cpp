/*
 * Checks the row of places in the shop: how three tabs share a width of 306, how each state looks,
 * what is read aloud and what a click reports. ShopPlacesShown supplies the same three places to
 * most tests and records the clicks, while a second helper finds a tab's strokes in the display
 * list by size and position. The last two tests build their own row, for a title too long for its
 * tab and for no places at all.
 */
#include "agent/screens/wide_garden/wide_shop_places.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

// The action captures `this`, so the object must stay where it is and outlive the harness it
// returns. The width of 306 is three tabs of 98 and two gaps of 6, which the stroke lookup below
// relies on.
struct ShopPlacesShown {
  ui::testkit::ViewFixture f;
  std::vector<int> clicked;
  ui::Harness show(int selected, ui::testkit::ShowOptions options = {.size = {306, 200}}) {
    return f.show(
        ui::View(
            MVWideShopPlaces{.places = {{.title = "Head", .wearing = "Straw hat"},
                                        {.title = "Neck", .wearing = "Nothing", .empty = true},
                                        {.title = "Hands", .wearing = "Mittens"}},
                             .selected = selected,
                             .action = [this](int i) { clicked.push_back(i); },
                             .thumb = [](int i) { return ui::Text("thumb " + std::to_string(i)); }})
            .frame(306, std::nullopt),
        std::move(options));
  }
};

// The strokes of the tab at `tab` (0-based, tabs 98 wide and 6 apart): its thumbnail's ring
// (48 across) and its own edge (98 across).
struct ShopPlaceStrokes {
  std::optional<ui::StrokeItem> ring, edge;
};
// Strokes carry no name, so width tells ring from edge and the x position tells the tab: tab 1 has
// its edge near 104 and its ring near 104 + 25 = 129, as (98 - 48) / 2 is 25. The tolerances leave
// room for strokes that are inset by part of their line width. Tabs are counted from the left, so
// a right-to-left row would need other indexes.
ShopPlaceStrokes shopPlaceStrokes(ui::Harness& h, int tab) {
  ShopPlaceStrokes found;
  for (const auto& item : h.displayList()) {
    const auto* s = std::get_if<ui::StrokeItem>(&item.content);
    if (s == nullptr) continue;
    const ui::Rect b = s->path.bounds();
    const double x = item.transform.apply(b.origin()).x;
    if (b.width > 90 && std::abs(x - tab * 104) < 1) found.edge = *s;
    if (b.width < 50 && std::abs(x - (tab * 104 + 25)) < 2) found.ring = *s;
  }
  return found;
}

// Mirrored, the first tab is the rightmost and starts at 2 * 104 = 208. A tab is 8 + 48 + 6 +
// 16.25 + 9 = 87.25 high, and 95.375 at text size 1.5, since only the title's line grows.
TEST(WideShopPlaces, TabsShareTheRowWithTheThumbnailCentredOverTheTitle) {
  struct Case {
    const char* name;
    ui::LayoutDirection direction;
    double textScale;
    double firstX;  // the first tab's thumbnail
  };
  const Case cases[] = {
      {"left to right", ui::LayoutDirection::leftToRight, 1, 25},
      {"right to left", ui::LayoutDirection::rightToLeft, 1, 208 + 25},
      {"text size 1.5", ui::LayoutDirection::leftToRight, 1.5, 25},
  };
  for (const Case& c : cases) {
    ShopPlacesShown t;
    auto h = t.show(0, {.size = {306, 200}, .textScale = c.textScale, .direction = c.direction});
    const ui::Rect thumb = h.get(Query::text("thumb 0")).frame();
    EXPECT_EQ(thumb.midX(), c.firstX + 24) << c.name;
    EXPECT_EQ(h.get(Query::label("Head")).frame().width, 98) << c.name;
    EXPECT_EQ(h.get(Query::text("Head")).frame().y, 8 + 48 + 6) << c.name;
    // The thumbnail keeps its 48 points; the title's line grows with the text.
    EXPECT_EQ(h.get(Query::label("Hands")).frame().height, 8 + 48 + 6 + 16.25 * c.textScale + 9)
        << c.name;
  }
}

TEST(WideShopPlaces, ChosenHoveredAndRestingLooks) {
  struct Case {
    const char* name;
    int selected;
    bool hovered;
    const char* fill;  // clear: no fill to see
    const char *ring, *edge, *title;
    double ringWidth;
  };
  // Being chosen outranks being hovered, so the two chosen rows expect the same look. An index of
  // -1 matches no tab and leaves the first one resting.
  const Case cases[] = {
      {"resting", 1, false, "#00000000", "#DBD8E6", "#00000000", "#565266", 1},
      {"hovered", 1, true, "#E8E6F0B3", "#DBD8E6", "#00000000", "#19171F", 1},
      {"chosen", 0, false, "#F3F0FF", "#A08CF3", "#A08CF380", "#5640C2", 2},
      {"chosen and hovered", 0, true, "#F3F0FF", "#A08CF3", "#A08CF380", "#5640C2", 2},
      {"nothing chosen (-1)", -1, false, "#00000000", "#DBD8E6", "#00000000", "#565266", 1},
  };
  for (const Case& c : cases) {
    ShopPlacesShown t;
    auto h = t.show(c.selected);
    if (c.hovered) {
      // The first update takes in the pointer. The clock then moves on so that the second update
      // shows the finished hover look and not a step on the way to it.
      h.input().pointerMove({49, 40}, 1);
      h.update();
      t.f.clock.advance(1);
      h.update();
    }
    EXPECT_EQ(h.get(Query::label("Head")).fillColor()->hex(), c.fill) << c.name;
    const auto strokes = shopPlaceStrokes(h, 0);
    // The edge has to be there in the resting rows too: it is stroked in a clear colour and not
    // left out.
    ASSERT_TRUE(strokes.ring && strokes.edge) << c.name;
    EXPECT_EQ(ui::solidColor(strokes.ring->paint)->hex(), c.ring) << c.name;
    EXPECT_EQ(strokes.ring->style.lineWidth, c.ringWidth) << c.name;
    EXPECT_EQ(ui::solidColor(strokes.edge->paint)->hex(), c.edge) << c.name;
    EXPECT_EQ(h.get(Query::text("Head")).textColor()->hex(), c.title) << c.name;
  }
}

TEST(WideShopPlaces, DarkAppearanceColours) {
  ShopPlacesShown t;
  auto h = t.show(0, {.size = {306, 200}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(h.get(Query::label("Head")).fillColor()->hex(), "#2A273A");
  EXPECT_EQ(h.get(Query::text("Head")).textColor()->hex(), "#C8BBFF");
  EXPECT_EQ(h.get(Query::text("Neck")).textColor()->hex(), "#A6A2B3");
  EXPECT_EQ(ui::solidColor(shopPlaceStrokes(h, 1).ring->paint)->hex(), "#37363C");
}

TEST(WideShopPlaces, AnEmptyPlaceFadesOnlyItsThumbnail) {
  ShopPlacesShown t;
  auto h = t.show(0);
  EXPECT_DOUBLE_EQ(h.get(Query::text("thumb 1")).opacity(), 0.35);
  EXPECT_DOUBLE_EQ(h.get(Query::text("thumb 0")).opacity(), 1);
  // Tabs 1 and 2 are both unchosen and only tab 1 is empty, so equal rings show that the fade
  // stops at the thumbnail.
  EXPECT_EQ(shopPlaceStrokes(h, 1).ring->paint, shopPlaceStrokes(h, 2).ring->paint);
}

TEST(WideShopPlaces, EachTabIsOneButtonNamedByItsPlaceAndValuedByWhatIsWorn) {
  ShopPlacesShown t;
  auto h = t.show(2);
  const auto& tabs = h.accessibilityTree().children;
  ASSERT_EQ(tabs.size(), 3U);
  EXPECT_EQ(tabs[1].label, "Neck");
  EXPECT_EQ(tabs[1].value, "Nothing");
  EXPECT_TRUE(tabs[1].hasTrait(ui::AccessibilityTrait::button));
  EXPECT_FALSE(tabs[1].hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(tabs[2].hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(tabs[2].children.empty());
  EXPECT_TRUE(h.tap(Query::label("Neck")));
  // Hands is already chosen, and a click on it is still reported.
  EXPECT_TRUE(h.tap(Query::label("Hands")));
  EXPECT_EQ(t.clicked, (std::vector<int>{1, 2}));  // the row never chooses by itself
  // The tree is read again here, after the clicks, to show that the selection still follows the
  // value passed in.
  EXPECT_TRUE(h.accessibilityTree().children[2].hasTrait(ui::AccessibilityTrait::selected));
}

TEST(WideShopPlaces, ALongTitleShrinksThenTruncatesOnOneLine) {
  ui::testkit::ViewFixture f;
  const std::string title = "Left and right paws";
  auto h = f.show(
      ui::View(MVWideShopPlaces{.places = {{.title = title, .wearing = "Mittens"}}, .selected = 0})
          .frame(80, std::nullopt),
      {.size = {80, 200}});
  const auto lines = h.get(Query::text(title)).linesShown();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "…");
  // Shrinking stops at 0.8 of 13 points, which is 10.4; what still does not fit at that size is
  // cut.
  EXPECT_NEAR(h.get(Query::text(title)).font()->size, 13 * 0.8, 1e-9);
}

TEST(WideShopPlaces, NoPlacesIsAnEmptyRow) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(MVWideShopPlaces{}), {.size = {300, 100}});
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  EXPECT_TRUE(h.displayList().empty());
}

}  // namespace
}  // namespace MarvaneWideGarden
