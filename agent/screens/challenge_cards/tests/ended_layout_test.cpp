// The ended screen's flowing key rows and its month grid.

#include <gtest/gtest.h>

#include <climits>

#include "agent/screens/challenge_cards/ended_month_grid.hpp"
#include "agent/screens/challenge_cards/flow_rows.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using Points = std::vector<ui::Point>;

// Checks the arithmetic of two layouts: rows that wrap their children at a width limit, and a
// month grid that puts empty lead cells before the days. The flow is tested first as a pure
// function from sizes to origins, then as a real layout inside a view. The grid is tested as plain
// numbers, including leads far outside a week.
TEST(FlowRowsTest, ChildrenWrapWhenTheNextWouldPassTheLimit) {
  struct Case {
    const char* what;
    std::vector<ui::Size> sizes;
    std::optional<double> limit;
    Points origins;
    ui::Size size;
  };
  // With a gap of 14, the second child starts at 40 + 14 = 54. In the second case 40 + 50 = 90
  // passes the limit of 95 although the finished row is 104 wide. A child wider than the limit is
  // not shrunk, so the total width can exceed it too. Rows advance by their tallest child plus 6:
  // 30 + 6 = 36.
  const Case cases[] = {
      {"the third wraps",
       {{40, 10}, {40, 10}, {30, 10}},
       100,
       {{0, 0}, {54, 0}, {0, 16}},
       {94, 26}},
      {"the test leaves the gap out", {{40, 10}, {50, 10}}, 95, {{0, 0}, {54, 0}}, {104, 10}},
      {"no limit: one row",
       {{40, 10}, {50, 10}, {60, 10}},
       std::nullopt,
       {{0, 0}, {54, 0}, {118, 0}},
       {178, 10}},
      {"a wide child stands alone",
       {{30, 10}, {150, 10}, {20, 10}},
       100,
       {{0, 0}, {0, 16}, {0, 32}},
       {150, 42}},
      {"a row is as high as its highest",
       {{20, 20}, {30, 30}, {90, 10}},
       100,
       {{0, 0}, {34, 0}, {0, 36}},
       {90, 46}},
      {"nothing", {}, 100, {}, {0, 0}},
  };
  const MVFlowRows rows({.spacing = 14, .lineSpacing = 6});
  for (const Case& c : cases) {
    const auto f = rows.flow(c.sizes, c.limit);
    EXPECT_EQ(f.origins, c.origins) << c.what;
    EXPECT_EQ(f.size, c.size) << c.what;
  }
}

TEST(FlowRowsTest, TheLayoutAnswersTheProposedWidthAndPlacesItsChildrenAtTheirIdealSizes) {
  std::vector<ui::View> items;
  for (const char* id : {"a", "b", "c"})
    items.push_back(ui::Text(id).frame(40, 10).accessibilityIdentifier(id));
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::LayoutView(MVFlowRows({.spacing = 14, .lineSpacing = 6}), items),
                         {.size = {100, 200}});
  // Positions are compared with the first child's, so the test does not depend on where the window
  // puts the whole layout. Two children take 94 of the 100, so the third wraps.
  EXPECT_EQ(h.get(ui::Query::testId("b")).frame().x - h.get(ui::Query::testId("a")).frame().x, 54);
  EXPECT_EQ(h.get(ui::Query::testId("c")).frame().y - h.get(ui::Query::testId("a")).frame().y, 16);
  EXPECT_EQ(h.get(ui::Query::testId("c")).frame().width, 40);
  ui::Harness rtl = f.show(ui::LayoutView(MVFlowRows({.spacing = 14, .lineSpacing = 6}), items),
                           {.size = {100, 200}, .direction = ui::LayoutDirection::rightToLeft});
  // Mirrored by the layer: the first child stands at the right.
  EXPECT_GT(rtl.get(ui::Query::testId("a")).frame().x, rtl.get(ui::Query::testId("b")).frame().x);
}

TEST(EndedMonthGridTest, LeadCellsThenDaysInRowsOfSeven) {
  struct Case {
    long long lead;
    std::size_t days;
    std::size_t heldLead, rows;
  };
  // The lead is held between 0 and 6 before it is added to the days, so even LLONG_MAX cannot
  // overflow. Rows are then the sum over 7, rounded up: 3 + 31 = 34 cells need 5 rows, 6 + 31 = 37
  // need 6. Lead cells alone still take a row.
  const Case cases[] = {{3, 31, 3, 5},  {0, 28, 0, 4},        {0, 0, 0, 0},  {6, 31, 6, 6},
                        {-1, 28, 0, 4}, {LLONG_MIN, 3, 0, 1}, {9, 31, 6, 6}, {LLONG_MAX, 0, 6, 1}};
  for (const Case& c : cases) {
    const EndedMonthGrid g = endedMonthGrid(c.lead, c.days);
    EXPECT_EQ(g.lead, c.heldLead) << c.lead;
    EXPECT_EQ(g.rows, c.rows) << c.lead << " " << c.days;
  }
  // day() maps a cell to a day index counted from 0, so cell 3 is the first of the month and cell
  // 33 the thirty-first.
  const EndedMonthGrid march = endedMonthGrid(3, 31);
  EXPECT_EQ(march.day(2), std::nullopt);
  EXPECT_EQ(march.day(3), 0u);
  EXPECT_EQ(march.day(33), 30u);
  EXPECT_EQ(march.day(34), std::nullopt);  // the last row's empty cell
}

}  // namespace
}  // namespace MarvaneChallengeCards
