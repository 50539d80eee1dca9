/*
 * Checks the shelf of pots: the room it reserves for plants, its columns and rows, its picked and
 * hovered looks, its clicks, its marks and what it shows without pots. Most tests build pots whose
 * texts derive from an id, show them through a small fixture that records clicked ids, and then
 * read frames, colours or the accessibility tree from the harness. The selection is passed in by
 * the caller, and a click only reports an id back.
 */
#include "agent/screens/wide_garden/wide_garden_shelf.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;
using ui::Query;

// Each text is built from the id, so pot "1" is found by "1 days", "1 dates" or the label "pot 1".
// Ids within one shelf must differ, or a query would match several pots.
MVWideGardenShelfPot shelfPotForTest(std::string id, MVPlantStage stage,
                                     std::optional<MVWideGardenMark> mark = std::nullopt) {
  return {.id = id,
          .stage = stage,
          .days = id + " days",
          .dates = id + " dates",
          .mark = std::move(mark),
          .description = "pot " + id};
}

// Keeps the fixture and the clicked ids together for one test. The action captures this, so the
// object must stay where it is for as long as the shelf can be clicked.
struct ShelfShown {
  ui::testkit::ViewFixture f;
  std::vector<std::string> clicked;
  ui::Harness show(std::vector<MVWideGardenShelfPot> pots, std::optional<std::string> selected,
                   ui::testkit::ShowOptions options = {.size = {320, 600}}) {
    return f.show(ui::View(MVWideGardenShelf{
                      .pots = std::move(pots),
                      .selected = std::move(selected),
                      .empty = {.title = "No pots yet", .line = "Each stretch becomes a pot"},
                      .action = [this](const std::string& id) { clicked.push_back(id); }}),
                  std::move(options));
  }
};

TEST(WideGardenShelfRoom, IsTheTallestPottedPlantAt88Points) {
  // One expected room per entry of kPlantStages, in that order. The first two are equal because
  // the pots below always include a sprout, which already needs 103.
  const double rooms[] = {103, 103, 116, 122, 128, 132, 141, 144, 150};
  for (std::size_t i = 0; i < 9; ++i) {
    const MVPlantStage highest = MarvaneDesign::kPlantStages[i];
    // The stage under test stands between a seed and a sprout, so a room taken from just the first
    // or the last pot would fail for the taller stages.
    const std::vector<MVWideGardenShelfPot> pots{shelfPotForTest("a", MVPlantStage::seed),
                                                 shelfPotForTest("b", highest),
                                                 shelfPotForTest("c", MVPlantStage::sprout)};
    EXPECT_EQ(wideGardenShelfRoom(pots), rooms[i]) << i;
  }
  // An empty shelf still has a room, the same 103 as the lowest plants, so its plank has a place
  // to stand.
  EXPECT_EQ(wideGardenShelfRoom({}), 103);
}

TEST(WideGardenShelf, ColumnsShareTheWidthAndEveryPlankStandsUnderTheTallestPlant) {
  // The column count follows from a least width of 104: 320 holds three, widened to 106.67 each,
  // and 300 holds two of 150. At 90 not even one fits, so a single column keeps 104 and is wider
  // than the window.
  struct Case {
    const char* name;
    double width;
    double columnWidth;
    std::size_t columns;
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight;
  };
  const Case cases[] = {
      {"three across 320", 320, 320.0 / 3, 3},
      {"two across 300", 300, 150, 2},
      {"narrower than a column: one of 104", 90, 104, 1},
      {"right to left, from the right edge", 300, 150, 2, ui::LayoutDirection::rightToLeft},
  };
  for (const Case& c : cases) {
    ShelfShown s;
    // The star needs the most room and sits in the first row, yet the second row is expected to
    // reserve the same 150 although it holds lower plants.
    std::vector<MVWideGardenShelfPot> pots{
        shelfPotForTest("1", MVPlantStage::seed), shelfPotForTest("2", MVPlantStage::star),
        shelfPotForTest("3", MVPlantStage::seed), shelfPotForTest("4", MVPlantStage::bud)};
    auto h = s.show(pots, std::nullopt, {.size = {c.width, 800}, .direction = c.direction});
    const bool mirrored = c.direction == ui::LayoutDirection::rightToLeft;
    // The day counts: 4 at the top, 6 above the plant, the star's room, the plank, 8 above.
    const double firstRow = 4 + 6 + 150 + 9 + 8;
    // One row from top to bottom is 223.75, and 18 separate two rows. The first day count is at
    // 177, so the one in the next row is at 177 + 241.75 = 418.75.
    const double rowHeight = 6 + 150 + 9 + 8 + 20 + 1 + 13.75 + 1 + 15;
    for (std::size_t i = 0; i < pots.size(); ++i) {
      const ui::Rect days = h.get(Query::text(pots[i].days)).frame();
      const double leading = static_cast<double>(i % c.columns);
      // Right to left mirrors the columns but not the rows. With two columns, pot 0 goes to column
      // 1 and its centre to 1.5 * 150 = 225, while pot 1 goes to column 0 and 75.
      const double column = mirrored ? static_cast<double>(c.columns) - 1 - leading : leading;
      const double row = static_cast<double>(i / c.columns);
      EXPECT_NEAR(days.midX(), (column + 0.5) * c.columnWidth, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(days.y, firstRow + row * (rowHeight + 18), 1e-9) << c.name << " " << i;
      EXPECT_NEAR(h.get(Query::label(pots[i].description)).frame().width, c.columnWidth, 1e-9)
          << c.name;
    }
  }
}

TEST(WideGardenShelf, PickedAndHoveredLooks) {
  // Picking sets the fill and the text colour, hovering sets the lift. When both apply, the picked
  // colours win and the lift of -4 stays.
  struct Case {
    const char* name;
    std::optional<std::string> selected;
    bool hovered;
    const char *fill, *days;
    double lift;
  };
  const Case cases[] = {
      {"resting", std::nullopt, false, "#00000000", "#19171F", 0},
      {"hovered", std::nullopt, true, "#E8E6F0B3", "#19171F", -4},
      {"picked", "1", false, "#F3F0FF", "#5640C2", 0},
      {"picked and hovered", "1", true, "#F3F0FF", "#5640C2", -4},
      {"a selection naming no pot", "9", false, "#00000000", "#19171F", 0},
  };
  for (const Case& c : cases) {
    ShelfShown s;
    auto h =
        s.show({shelfPotForTest("1", MVPlantStage::bloom), shelfPotForTest("2", MVPlantStage::bud)},
               c.selected);
    // Read before the pointer moves, so the lift below is a difference and does not depend on
    // where the plant is drawn at rest.
    const double restY = h.get(Query::kind("canvas")).drawTransform().ty;
    if (c.hovered) {
      // x = 50 lies in the first of the three columns 320 gives, so pot 1 is the hovered one. The
      // first update takes in the move; the clock then advances and a second update lets the lift
      // reach its end value.
      h.input().pointerMove({50, 100}, 1);
      h.update();
      s.f.clock.advance(1);
      h.update();
    }
    EXPECT_EQ(h.get(Query::label("pot 1")).fillColor()->hex(), c.fill) << c.name;
    EXPECT_EQ(h.get(Query::text("1 days")).textColor()->hex(), c.days) << c.name;
    EXPECT_DOUBLE_EQ(h.get(Query::kind("canvas")).drawTransform().ty - restY, c.lift) << c.name;
    // Only a selection that names this pot gives the trait; hovering alone must not.
    const auto& column = h.accessibilityTree().children.at(0);
    EXPECT_EQ(column.hasTrait(ui::AccessibilityTrait::selected), c.selected == "1") << c.name;
  }
}

TEST(WideGardenShelf, AClickReportsThePotAndTheCallerKeepsTheChoice) {
  ShelfShown s;
  auto h =
      s.show({shelfPotForTest("1", MVPlantStage::bloom), shelfPotForTest("2", MVPlantStage::bud)},
             "missing");
  EXPECT_TRUE(h.tap(Query::label("pot 2")));
  EXPECT_TRUE(h.tap(Query::label("pot 1")));
  // The ids arrive in the order of the taps, once each.
  EXPECT_EQ(s.clicked, (std::vector<std::string>{"2", "1"}));
  const auto& columns = h.accessibilityTree().children;
  ASSERT_EQ(columns.size(), 2U);
  for (const auto& column : columns) {
    EXPECT_TRUE(column.hasTrait(ui::AccessibilityTrait::button));
    // Even after being tapped neither column is selected, because the shelf does not change the
    // selection it was given.
    EXPECT_FALSE(column.hasTrait(ui::AccessibilityTrait::selected));
    // A column is a single element: its texts must not appear as children beside its description.
    EXPECT_TRUE(column.children.empty());
  }
}

TEST(WideGardenShelf, TheMarkSlotKeepsItsHeightAndItsColours) {
  struct Case {
    ui::ColorScheme scheme;
    const char *best, *fresh;
  };
  for (const Case& c : {Case{ui::ColorScheme::light, "#7A5000", "#3F6B0E"},
                        Case{ui::ColorScheme::dark, "#FFDC7A", "#C4F28C"}}) {
    ShelfShown s;
    auto h = s.show({shelfPotForTest("1", MVPlantStage::bloom, MVWideGardenMark::best("Best")),
                     shelfPotForTest("2", MVPlantStage::bloom, MVWideGardenMark::new_("New")),
                     shelfPotForTest("3", MVPlantStage::bloom)},
                    std::nullopt, {.size = {320, 600}, .appearance = c.scheme});
    // Pot 3 has no mark and sets the height for the other two, so a slot that collapsed when empty
    // would show up here.
    const double height = h.get(Query::label("pot 3")).frame().height;
    EXPECT_EQ(h.get(Query::label("pot 1")).frame().height, height);
    EXPECT_EQ(h.get(Query::label("pot 2")).frame().height, height);
    EXPECT_EQ(h.get(Query::text("Best")).textColor()->hex(), c.best);
    EXPECT_EQ(h.get(Query::text("New")).textColor()->hex(), c.fresh);
    EXPECT_EQ(h.count(Query::kind("symbol")), 1U);  // the crown, beside the best mark only
  }
}

TEST(WideGardenShelf, ALongDateLineShrinksThenIsCutOnOneLine) {
  ShelfShown s;
  auto pot = shelfPotForTest("1", MVPlantStage::bloom);
  pot.dates = "From the second of March to the thirteenth of April";
  // 110 leaves one column, far too narrow for the long date.
  auto h = s.show({pot}, std::nullopt, {.size = {110, 600}});
  const auto lines = h.get(Query::text(pot.dates)).linesShown();
  ASSERT_EQ(lines.size(), 1U);
  // The ellipsis takes three bytes in UTF-8, hence the last three chars. Shrinking stops at 0.8 of
  // 11 points, which is 8.8, and what still does not fit is cut.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "…");
  EXPECT_NEAR(h.get(Query::text(pot.dates)).font()->size, 11 * 0.8, 1e-9);
}

TEST(WideGardenShelf, WithoutPotsThreeFadingOutlinesStandOnThePlankOverTheTwoLines) {
  ShelfShown s;
  auto h = s.show({}, std::nullopt, {.size = {800, 400}});
  EXPECT_EQ(h.count(Query::kind("scrollView")), 0U);
  // Each outline's colour and the opacity of the groups it is drawn in.
  std::vector<std::string> colours;
  std::vector<double> opacities;
  // A stack of opacities: each group pushes its own times the one around it, and its end pops it.
  // The starting 1 serves strokes drawn outside any group.
  std::vector<double> groups{1};
  for (const auto& item : h.displayList()) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      groups.push_back(groups.back() * g->opacity);
    if (std::holds_alternative<ui::EndGroup>(item.content)) groups.pop_back();
    const auto* stroke = std::get_if<ui::StrokeItem>(&item.content);
    if (stroke == nullptr) continue;
    EXPECT_EQ(stroke->style.dash, (std::vector<double>{6, 5}));
    EXPECT_EQ(stroke->style.lineWidth, 2);
    colours.push_back(ui::solidColor(stroke->paint)->hex());
    opacities.push_back(groups.back());
  }
  EXPECT_EQ(colours, (std::vector<std::string>(3, "#DBD8E6")));
  // In drawing order, so the outlines fade from the first to the last.
  EXPECT_EQ(opacities, (std::vector<double>{1, 0.7, 0.45}));
  const ui::Rect line = h.get(Query::text("Each stretch becomes a pot")).frame();
  EXPECT_EQ(line.x, 0);
  // The title ends 4 points above the line, and both are read as one element.
  EXPECT_EQ(h.get(Query::text("No pots yet")).frame().maxY() + 4, line.y);
  const auto& elements = h.accessibilityTree().children;
  ASSERT_EQ(elements.size(), 1U);
  EXPECT_EQ(elements[0].label, "No pots yet, Each stretch becomes a pot");
}

TEST(WideGardenShelf, TheEmptyLineWrapsWithin460Points) {
  // With no space to break at, the text has to wrap inside the word; the window of 900 leaves the
  // 460 limit as what holds the width.
  const std::string line(200, 'x');
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(MVWideGardenShelf{.empty = {.title = "No pots yet", .line = line}}),
                  {.size = {900, 500}});
  const ui::Rect frame = h.get(Query::text(line)).frame();
  EXPECT_LE(frame.width, 460);
  EXPECT_GT(h.get(Query::text(line)).linesShown().size(), 1U);
}

}  // namespace
}  // namespace MarvaneWideGarden
