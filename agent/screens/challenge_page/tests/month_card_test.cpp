// A month of the challenge: its title line, weekday initials and grid of day stones.

#include "agent/screens/challenge_page/month_card.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Supplies the month cards under test, which are drawn or asked for their grid counts. Days run
// from 1, so the cell at index i holds day i + 1, and a count of 0 gives an empty month. The
// card() helper wraps such a list with a fixed title, count and weekday line, and the tests then
// check slots, positions, colours and texts.
std::vector<MVMonthCell> cleanDays(int count) {
  std::vector<MVMonthCell> out;
  for (int d = 1; d <= count; ++d) out.push_back(MVMonthCell::clean(d));
  return out;
}

// The label callback keeps the pointer, not a copy of the list, so a list passed as asked must
// outlive every use of the card. Left null, the callback still returns its label and records
// nothing.
MVMonthCard card(int lead, std::vector<MVMonthCell> cells, std::vector<int>* asked = nullptr) {
  return {.title = "March",
          .count = "12 clean",
          .countTone = MVColor::leafInk,
          .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
          .lead = lead,
          .cells = std::move(cells),
          .label = [asked](int n) {
            if (asked) asked->push_back(n);
            return "Day " + std::to_string(n);
          }};
}

// Slots are the held lead plus the cells, and rows are that sum over 7, rounded up: 3 + 31 = 34
// slots need 5 rows. INT_MAX is held to 6, so one cell makes 7 slots and a single row. A lead with
// no cells still takes a row.
TEST(MonthCardTest, SlotsAreTheLeadThenTheCellsInWeeksRoundedUp) {
  struct Case {
    int lead;
    int cells;
    std::size_t slots;
    std::size_t rows;
  };
  // A lead below 0 or above 6 is held to the week, so it never builds a huge or negative grid.
  for (const Case& c : {Case{3, 31, 34, 5}, Case{0, 28, 28, 4}, Case{0, 0, 0, 0}, Case{6, 1, 7, 1},
                        Case{-1, 7, 7, 1}, Case{INT_MIN, 3, 3, 1}, Case{INT_MAX, 1, 7, 1},
                        Case{1'000'000, 0, 6, 1}}) {
    SCOPED_TRACE(c.lead);
    const MVMonthCard m = card(c.lead, cleanDays(c.cells));
    EXPECT_EQ(m.slotCount(), c.slots);
    EXPECT_EQ(m.rowCount(), c.rows);
  }
}

TEST(MonthCardTest, TheGridPlacesDaysInTheirColumnsAndLabelsCellsFromOne) {
  ui::testkit::ViewFixture f;
  std::vector<int> asked;
  ui::Harness h = f.show(ui::View(card(3, cleanDays(31), &asked)).accessibilityIdentifier("card"),
                         {.size = {350, 500}});
  // The card asks for a label once per cell, in order, and never for the three lead slots. The
  // list is read before any query touches the harness.
  EXPECT_EQ(asked.front(), 1);
  EXPECT_EQ(asked.back(), 31);
  EXPECT_EQ(asked.size(), 31u);
  // 350 less 2 × 14 of padding leaves 322: seven columns of 46.
  const ui::Rect first = h.get(Query::label("Day 1")).frame();
  // Three lead slots put day 1 in the fourth column. A stone is 36 wide in a column of 46, which
  // leaves 5 on each side, so x is 14 + 138 + 5 = 157.
  EXPECT_NEAR(first.x, 14 + 3 * 46 + 5, 1e-9);
  EXPECT_EQ(first.size(), (ui::Size{36, 34}));
  // Day 5 fills the eighth slot, 3 + 5, and so opens the second row. Rows are 43 apart: a stone of
  // 34 and a gap of 9.
  const ui::Rect eighth = h.get(Query::label("Day 5")).frame();
  EXPECT_NEAR(eighth.x, 14 + 5, 1e-9);
  EXPECT_NEAR(eighth.y - first.y, 34 + 9, 1e-9);
  // Day 31 is at slot index 33, which is row 4 and column 5 counting from 0.
  const ui::Rect last = h.get(Query::label("Day 31")).frame();
  EXPECT_NEAR(last.x, 14 + 5 * 46 + 5, 1e-9);
  EXPECT_NEAR(last.y - first.y, 4 * 43, 1e-9);
  EXPECT_EQ(h.count(Query::text("M")), 1u);

  // A month without cells keeps its title and weekday line. M and W are the initials that occur
  // once in the week, so a count of 1 is exact.
  ui::Harness empty = f.show(card(0, {}), {.size = {350, 500}});
  EXPECT_EQ(empty.count(Query::text("March")), 1u);
  EXPECT_EQ(empty.count(Query::text("W")), 1u);
}

TEST(MonthCardTest, EachCellKindPaintsItsStoneInBothAppearances) {
  struct Case {
    MVMonthCell cell;
    std::vector<std::string> light;  // lip, face
    std::vector<std::string> dark;
    const char* ink;
  };
  // Missed and ahead share their light colours and differ only in the dark face, so the dark pass
  // is what tells them apart. Clean and best keep the same colours in both appearances.
  const Case cases[] = {
      {MVMonthCell::clean(4), {"#6A9E25", "#7DB82F"}, {"#6A9E25", "#7DB82F"}, "#FFFFFF"},
      {MVMonthCell::best(4), {"#E0A21A", "#FFC53D"}, {"#E0A21A", "#FFC53D"}, "#19171F"},
      {MVMonthCell::missed(4), {"#DBD8E6", "#E8E6F0"}, {"#28272C", "#202023"}, "#8E8A9C"},
      {MVMonthCell::ahead(4, false), {"#DBD8E6", "#E8E6F0"}, {"#28272C", "#2E2E32"}, "#8E8A9C"},
      {MVMonthCell::outside(4), {}, {}, "#8E8A9C"},
  };
  for (const Case& c : cases)
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      SCOPED_TRACE(static_cast<int>(c.cell.kind));
      ui::testkit::ViewFixture f;
      MVMonthCard m = card(0, {c.cell});
      m.count.reset();
      ui::Harness h = f.show(m, {.size = {350, 300}, .appearance = scheme});
      // The card's own fills come first, the one cell's last.
      const std::vector<std::string> shown = probe::fills(h);
      // Without this stop, the slice below could start before the beginning of the list. The slice
      // takes its length from the light colours in both passes, so a case's light and dark lists
      // must be equally long.
      ASSERT_GE(shown.size(), c.light.size());
      const std::vector<std::string> cell(shown.end() - static_cast<long>(c.light.size()),
                                          shown.end());
      EXPECT_EQ(cell, scheme == ui::ColorScheme::light ? c.light : c.dark);
      if (scheme == ui::ColorScheme::light) {
        EXPECT_EQ(h.get(Query::text("4")).textColor()->hex(), c.ink);
      }
    }
}

TEST(MonthCardTest, TodayGlowsTheFinishIsFlaggedAndASeedShowsNoNumber) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(card(0, {MVMonthCell::today(1), MVMonthCell::ahead(2, true),
                                  MVMonthCell::ahead(3, false), MVMonthCell::seed(4)}),
                         {.size = {350, 300}});
  EXPECT_TRUE(probe::filled(h, "#C8BBFF"));
  // The list must match exactly: the finish draws the flag, and none of the other three cells
  // draws a symbol.
  EXPECT_EQ(probe::symbols(h), std::vector<std::string>{"flag"});
  EXPECT_EQ(h.count(Query::text("4")), 0u);
  EXPECT_EQ(h.count(Query::text("3")), 1u);
  EXPECT_EQ(h.get(Query::text("1")).textColor()->hex(), "#1B1433");
}

TEST(MonthCardTest, TheTitleIsAHeaderAndTheCountSitsAtTheEnd) {
  for (const bool withCount : {true, false}) {
    ui::testkit::ViewFixture f;
    MVMonthCard m = card(0, cleanDays(3));
    if (!withCount) m.count.reset();
    ui::Harness h = f.show(m, {.size = {350, 300}, .appearance = ui::ColorScheme::dark});
    EXPECT_TRUE(h.get(Query::text("March")).element().hasTrait(ui::AccessibilityTrait::header));
    // The title line is inset by 16 at both ends, 2 more than the grid's 14. Removing the count
    // leaves the title where it was.
    EXPECT_EQ(h.get(Query::text("March")).frame().x, 16);
    EXPECT_EQ(h.count(Query::text("12 clean")), withCount ? 1u : 0u);
    if (withCount) {
      EXPECT_NEAR(h.get(Query::text("12 clean")).frame().maxX(), 350 - 16, 1e-9);
      EXPECT_EQ(*h.get(Query::text("12 clean")).textColor(),
                MVColor::leafInk.resolve(ui::ColorScheme::dark));
    }
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
