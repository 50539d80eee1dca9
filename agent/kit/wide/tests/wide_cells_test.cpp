// Cells side by side with their rule, clickable cells, the appearance picker's cards and
// miniature windows, and the app tile's modes and remove key.

#include "agent/kit/wide/wide_cells.hpp"

#include <gtest/gtest.h>

#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_app_tile.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A block of fixed size that stands in for an icon or artwork and can be found by its id.
ui::View pic(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// Takes an environment as well, so that a test can render in the dark appearance; by default the
// values are the plain ones.
struct WideCellsTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {600, 400},
                                    ui::EnvironmentValues env = {}) {
    return probe::showTopLeading(f, std::move(v), window, env);
  }
};

TEST_F(WideCellsTest, HalvesShareTheCardAroundTheirRule) {
  // The titles differ greatly in length, so equal widths show that the halves are shared out
  // evenly and not sized by content. A window of 601 leaves 600 after the rule of 1, which is 300
  // for each half.
  ui::View pair = MVWideCellPair{
      .leading = ui::View(MVWideCell{.title = "A", .art = pic(10, 10, "a")})
                     .accessibilityIdentifier("left"),
      .trailing = ui::View(MVWideCell{.title = "A much longer title for the other half",
                                      .art = pic(10, 10, "b")})
                      .accessibilityIdentifier("right")};
  auto h = show(pair, {601, 400});
  const ui::Rect left = h->get(Query::testId("left")).frame();
  const ui::Rect right = h->get(Query::testId("right")).frame();
  const ui::Rect rule = h->get(Query::testId("rule")).frame();
  EXPECT_DOUBLE_EQ(left.width, right.width);
  EXPECT_EQ(rule.width, 1);
  EXPECT_EQ(rule.y, 14);
  // The rule stops 14 short of the taller half's bottom, matching the 14 at the top.
  EXPECT_DOUBLE_EQ(rule.maxY() + 14, std::max(left.maxY(), right.maxY()));
  // Without a trailing cell there is nothing to divide, so no rule is drawn.
  auto single = show(MVWideCellPair{.leading = MVWideCell{.title = "Only"}});
  EXPECT_EQ(single->count(Query::testId("rule")), 0u);
}

TEST_F(WideCellsTest, AClickableCellHasAChevronAndRunsItsAction) {
  int runs = 0;
  // The action alone makes a cell clickable: the same cell without one, further down, has no wash.
  auto h = show(MVWideCell{.title = "Sites", .action = [&] { ++runs; }, .art = pic(10, 10, "art")});
  EXPECT_EQ(h->count(Query::testId("cellWash")), 1u);
  h->tap(Query::text("Sites"));
  EXPECT_EQ(runs, 1);
  auto still = show(MVWideCell{.title = "Sites", .art = pic(10, 10, "art")});
  EXPECT_EQ(still->count(Query::testId("cellWash")), 0u);
}

TEST_F(WideCellsTest, ThePickerShowsThreeCardsAndReportsEveryClick) {
  std::vector<int> picks;
  // Four names are given for three cards, and the fourth must be dropped.
  MVWideAppearancePicker picker{.names = {"Light", "Dark", "Auto", "More"},
                                .selected = 2,
                                .pick = [&](int i) { picks.push_back(i); }};
  auto h = show(picker, {900, 300});
  EXPECT_EQ(h->count(Query::testId("halo")), 3u);
  EXPECT_EQ(h->count(Query::text("More")), 0u);
  EXPECT_TRUE(h->get(Query::label("Auto")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h->get(Query::label("Light")).element().hasTrait(ui::AccessibilityTrait::selected));
  // Clicking the card already selected is reported too, unlike a tap on the dock's selected item,
  // so the picks are 2 and then 0.
  h->tap(Query::label("Auto"));
  h->tap(Query::label("Light"));
  EXPECT_EQ(picks, (std::vector<int>{2, 0}));
  // The previews keep their own colours in the dark appearance.
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  // The window's own field says light while the environment says dark, and the field has to win.
  auto night = show(MVWideMiniWindow{.dark = false}, {200, 84}, dark);
  EXPECT_EQ(night->get(Query::kind("background")).fillColor()->hex(), "#F3F2F7");
}

TEST_F(WideCellsTest, ARemovableTileShowsItsKeyOnlyUnderThePointer) {
  int removed = 0;
  MVWideAppTile tile{.name = "Steam",
                     .removeLabel = "Remove Steam",
                     .onRemove = [&] { ++removed; },
                     .icon = pic(64, 64, "icon")};
  auto h = show(tile, {200, 200});
  // The key is in the tree but fully transparent until the pointer is over the tile. Removal must
  // not depend on hovering, so the tile also offers it as an accessibility action named by the
  // remove label.
  EXPECT_DOUBLE_EQ(h->get(Query::testId("removeKey")).opacity(), 0);
  h->activate(Query::label("Steam"), "Remove Steam");
  EXPECT_EQ(removed, 1);
  auto plain = show(MVWideAppTile{.name = "Steam", .icon = pic(64, 64, "icon")}, {200, 200});
  EXPECT_EQ(plain->count(Query::testId("removeKey")), 0u);
  // A copy, so the first tile's settings stay as they were. Fading dims the icon to 0.45 but must
  // leave the badge at full strength, so the opacity can't be applied to the two together.
  MVWideAppTile faded = tile;
  faded.fades = true;
  faded.badge = MVWideAppTile::Badge::ready;
  auto dim = show(faded, {200, 200});
  EXPECT_DOUBLE_EQ(dim->get(Query::testId("icon")).opacity(), 0.45);
  EXPECT_DOUBLE_EQ(dim->get(Query::testId("badge")).opacity(), 1);
}

// The same icon sits 10 below the top of a bare tile and 20 below the top of a card.
TEST_F(WideCellsTest, ACardTileTakesTheLargerInsets) {
  auto bare = show(MVWideAppTile{.name = "Steam", .icon = pic(64, 64, "icon")}, {200, 200});
  auto card =
      show(MVWideAppTile{.name = "Steam", .card = true, .icon = pic(64, 64, "icon")}, {200, 200});
  EXPECT_EQ(bare->get(Query::testId("icon")).frame().y, 10);
  EXPECT_EQ(card->get(Query::testId("icon")).frame().y, 20);
}

}  // namespace
}  // namespace MarvaneDesign
