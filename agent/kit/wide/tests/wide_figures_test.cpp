// The stat strip and its tiles, the summary, the strip of cards, the menu rows, the fact
// tile, the selection bar, the value button and the mascot glow.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_ember_glow.hpp"
#include "agent/kit/wide/wide_fact_tile.hpp"
#include "agent/kit/wide/wide_menu_list.hpp"
#include "agent/kit/wide/wide_selection_bar.hpp"
#include "agent/kit/wide/wide_stat_strip.hpp"
#include "agent/kit/wide/wide_strip.hpp"
#include "agent/kit/wide/wide_summary.hpp"
#include "agent/kit/wide/wide_value_button.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(WideStatStrip, RowsOfTwoOnlyOnACompactPageWithThreeOrMore) {
  using V = std::vector<std::size_t>;
  // No tiles still make one row, holding zero tiles, so the strip keeps a row's height; the next
  // test measures that.
  EXPECT_EQ(MVWideStatStrip::rowSizes(0, true), V{0});
  EXPECT_EQ(MVWideStatStrip::rowSizes(2, true), V{2});
  EXPECT_EQ(MVWideStatStrip::rowSizes(3, true), (V{2, 1}));
  // Compact rows are filled two at a time and the remainder goes last: 5 becomes 2, 2 and 1. At
  // regular width the same five stay in one row.
  EXPECT_EQ(MVWideStatStrip::rowSizes(5, true), (V{2, 2, 1}));
  EXPECT_EQ(MVWideStatStrip::rowSizes(5, false), V{5});
}

TEST(WideStatStrip, AnEmptyStripIsOneEmptyRowAndTilesSpeakTheirFigures) {
  ui::testkit::Fixture f;
  for (bool dense : {false, true}) {
    ui::Harness h(ui::View(MVWideStatStrip{.dense = dense}).accessibilityIdentifier("strip"),
                  f.options({600, 300}));
    h.update();
    // An empty strip keeps the height of its style, 56 when dense and 94 otherwise, so the page
    // does not jump when tiles arrive.
    EXPECT_EQ(h.get(Query::testId("strip")).frame().height, dense ? 56 : 94);
  }
  const MVWideStat full{.systemImage = "flame.fill",
                        .value = "12",
                        .extra = "days",
                        .line = "Streak",
                        .pill = "Best"};
  EXPECT_EQ(full.spokenLabel(), "12 days Streak Best");
  const MVWideStat bare{.systemImage = "flame.fill", .extra = "days", .line = "Streak"};
  // The extra belongs to the value: with no value "days" would be read without a number, so it is
  // dropped and the line is left alone.
  EXPECT_EQ(bare.spokenLabel(), "Streak");

  ui::EnvironmentValues compact;
  // The page width comes from the environment and not from the window, so the compact layout has
  // to be asked for here.
  compact.set<mvPageWidth>(MVPageWidth::compact);
  std::vector<ui::View> tiles;
  for (const char* v : {"1", "2", "3"})
    tiles.push_back(ui::View(MVWideStat{.systemImage = "star", .value = v, .line = "Tile"}));
  ui::Harness h(ui::View(MVWideStatStrip{.content = tiles}), f.options({400, 400}, compact));
  h.update();
  EXPECT_EQ(h.get(Query::text("1")).frame().y, h.get(Query::text("2")).frame().y);
  // Three tiles on a compact page give rows of 2 and 1, so the third tile starts lower than the
  // first.
  EXPECT_GT(h.get(Query::text("3")).frame().y, h.get(Query::text("1")).frame().y);
  EXPECT_EQ(h.count(Query::label("3 Tile")), 1u);
  // The tile was given no action, so it must not be announced as something to press.
  EXPECT_FALSE(h.get(Query::label("3 Tile")).element().hasTrait(ui::AccessibilityTrait::button));
}

TEST(WideSummary, RulesStandBetweenRowsFromTheNamesOn) {
  ui::testkit::Fixture f;
  std::vector<ui::View> rows;
  for (const char* n : {"Sites", "Apps", "Words"})
    rows.push_back(ui::View(MVWideSummaryRow{
        .name = n, .systemImage = "star", .value = ui::View(MVWideSummaryValue{"4"})}));
  ui::Harness h(ui::View(MVWideSummary{.title = "Week", .content = rows}), f.options({400, 400}));
  h.update();
  int rules = 0;
  // A rule is known by its height of 1 and its left edge at 54, where the names begin. A line
  // across the full width would start elsewhere and not be counted. Three rows have two rules
  // between them.
  for (const auto& [rect, alpha] : probe::fills(h))
    if (rect.height == 1 && rect.x == 54 && alpha > 0) ++rules;
  EXPECT_EQ(rules, 2);
  EXPECT_GE(h.get(Query::text("Sites")).frame().y, h.get(Query::text("Week")).frame().maxY() + 8);
  // The joined label may use a space or a comma. The sum must be exactly 1, so the name and its
  // value are read as one element, once.
  EXPECT_EQ(h.count(Query::label("Apps 4")) + h.count(Query::label("Apps, 4")), 1u);
}

TEST(WideStripCard, TheTooltipJoinsTitleAndLine) {
  EXPECT_EQ((MVWideStripCard{.title = "Evenings", .line = "3 rules"}).tooltip(),
            "Evenings \u00b7 3 rules");
  // Without a line the separator goes too, so no dot is left hanging after the title.
  EXPECT_EQ((MVWideStripCard{.title = "Evenings"}).tooltip(), "Evenings");
  ui::testkit::Fixture f;
  int picks = 0;
  ui::Harness h(
      ui::View(MVWideStrip{
          .content = {ui::View(MVWideStripCard{
              .title = "Evenings", .lit = true, .opens = true, .action = [&] { ++picks; }})}}),
      f.options({400, 60}));
  h.update();
  h.tap(Query::text("Evenings"));
  EXPECT_EQ(picks, 1);
  // lit is what makes the card read as selected, and opens is what adds the chevron; neither needs
  // the tap above.
  EXPECT_TRUE(h.get(Query::text("Evenings")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(probe::symbolShown(h, "chevron.down"));
}

TEST(WideMenuRow, ThePickedRowIsTintedAndTheTrailStaysOutsideTheButton) {
  ui::testkit::Fixture f;
  int picks = 0, trails = 0;
  // The row and its trailing button have separate counters, so a click that reached both would be
  // noticed.
  ui::Harness h(ui::View(MVWideMenuRow{.title = "Focus",
                                       .line = "",
                                       .picked = true,
                                       .action = [&] { ++picks; },
                                       .trail = ui::Button("Edit", [&] { ++trails; })}),
                f.options({392, 60}));
  h.update();
  h.tap(Query::text("Edit"));
  // If the trail lay inside the row's button, a click on Edit could pick the row as well; it must
  // leave the picks at 0.
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(trails, 1);
  h.tap(Query::text("Focus"));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(h.get(Query::text("Focus")).textColor()->hex(), "#5640C2");
  EXPECT_TRUE(probe::symbolShown(h, "checkmark"));
  // The head draws its title in capitals, and a link text given on its own is not enough to show
  // the link.
  ui::Harness head(ui::View(MVWideMenuHead{.title = "Profiles", .link = "Edit"}),
                   f.options({392, 30}));
  head.update();
  EXPECT_EQ(head.count(Query::text("PROFILES")), 1u);
  EXPECT_EQ(head.count(Query::text("Edit")), 0u);
}

TEST(WideMenuList, ThePanelIsAsTallAsItsRowsUpTo520) {
  ui::testkit::Fixture f;
  // Builds a panel with the given number of rows, each one line high, so the expected height can
  // be worked out from the count.
  const auto panel = [](int rows) {
    std::vector<ui::View> content;
    for (int i = 0; i < rows; ++i)
      content.push_back(
          ui::View(MVWideMenuRow{.title = "Row " + std::to_string(i), .action = [] {}}));
    return ui::View(MVWideMenuList{.content = content}).accessibilityIdentifier("panel");
  };
  ui::Harness few(panel(3), f.options({500, 900}));
  few.update();
  // Three rows of 50 points with 4 above and 6 below make 160. The panel takes that height and not
  // the 900 the window offers.
  EXPECT_EQ(few.get(Query::testId("panel")).frame().size(), (ui::Size{392, 4 + 3 * 50 + 6}));
  EXPECT_EQ(few.count(Query::label("Row 0")), 1u);  // the measuring copy is not read
  ui::Harness many(panel(30), f.options({500, 900}));
  many.update();
  // Thirty rows would need 4 + 1500 + 6 = 1510 points, so the cap of 520 takes over.
  EXPECT_EQ(many.get(Query::testId("panel")).frame().height, 520);
}

TEST(WideSelectionBar, EscapeCancelsAndADisabledActionDoesNothing) {
  ui::testkit::Fixture f;
  int cancels = 0, actions = 0;
  // Disabled applies to the action alone: the bar must still be possible to leave, so Escape
  // cancels all the same.
  ui::Harness h(ui::View(MVWideSelectionBar{.title = "3 selected",
                                            .cancel = "Cancel",
                                            .action = "Remove",
                                            .enabled = false,
                                            .onCancel = [&] { ++cancels; },
                                            .onAction = [&] { ++actions; }}),
                f.options({500, 80}));
  h.update();
  EXPECT_TRUE(h.key({.key = "Escape"}));
  EXPECT_EQ(cancels, 1);
  h.tap(Query::text("Remove"));
  EXPECT_EQ(actions, 0);
  // The disabled action stays in place at half opacity instead of disappearing.
  EXPECT_DOUBLE_EQ(h.get(Query::text("Remove")).opacity(), 0.5);
}

TEST(WideValueButton, AClickOpensThePickerAndTurnsTheLipBrand) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVWideValueButton{.systemImage = "clock",
                                           .text = "30 minutes",
                                           .label = "Time limit",
                                           .picker = ui::Text("picker")}),
                f.options({400, 60}));
  h.update();
  // The picker is handed over at the start but is not presented until the button is clicked.
  EXPECT_TRUE(h.host().presentations().empty());
  EXPECT_EQ(h.get(Query::label("Time limit")).element().label, "Time limit");
  EXPECT_EQ(h.get(Query::label("Time limit")).frame().height, 47);
  h.tap(Query::label("Time limit"));
  EXPECT_EQ(h.host().presentations().size(), 1u);
  bool brandEdge = false;
  // Looks for the brand colour on any stroke after the click, since the open state is shown on the
  // button's edge.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      brandEdge = brandEdge || ui::solidColor(s->paint)->hex() == "#A08CF3";
  EXPECT_TRUE(brandEdge);
  // Closes the picker through the presentation's own binding. The button has to take that change
  // back into its state, or the next update would present the picker again.
  h.host().presentations()[0].isPresented.set(false);
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
}

TEST(WideEmberGlow, TheBandIsSilentAndItsArtStandsOnTheBottom) {
  ui::testkit::Fixture f;
  ui::EnvironmentValues still;
  // Holds the glow still, so the art's frame can be compared exactly.
  still.reduceMotion = true;
  ui::Harness h(ui::View(MVWideEmberGlow{.height = 100,
                                         .ember = ui::fill(ui::Rectangle(), MVColor::leaf)
                                                      .frame(40, 60)
                                                      .accessibilityIdentifier("art")})
                    .accessibilityIdentifier("band"),
                f.options({400, 100}, still));
  h.update();
  EXPECT_EQ(h.get(Query::testId("band")).frame().height, 100);
  // Centred across and standing on the lower edge: x is (400 − 40) / 2 = 180 and y is 100 − 60 =
  // 40.
  EXPECT_EQ(h.get(Query::testId("art")).frame(), (ui::Rect{180, 40, 40, 60}));
  // The band is decoration, so it adds nothing for a screen reader, not even through the art
  // placed in it.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  ui::Harness tile(ui::View(MVWideFactTile{.title = "Private", .line = "Stays here."}),
                   f.options({200, 120}));
  tile.update();
  // As with the summary row, either way of joining the label is accepted, but title and line must
  // be read together as a single element.
  EXPECT_EQ(tile.count(Query::label("Private, Stays here.")) +
                tile.count(Query::label("Private Stays here.")),
            1u);
}

}  // namespace
}  // namespace MarvaneDesign
