// Grids of equal columns: the columns at the edges of the widths offered, and where cells go.

#include "agent/ui/grids.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

TEST(Grids, AdaptiveColumnsFitTheWidthAtTheirLeastOrMore) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double width;
    int count;
    double each;
  } cases[] = {{312, 3, (312 - 20) / 3.0},  // three of 92 fit with two gaps of 10
               {92, 1, 92},
               {193, 1, 193},  // a second needs 194
               {194, 2, 92},
               {50, 1, 50},  // not even one fits: one, as wide as the width
               {0, 1, 92},   // no width: one at the least width
               {-5, 1, 92},
               {kNaN, 1, 92},
               {std::numeric_limits<double>::infinity(), 1, 92},
               {1e300, 10000, (1e300 - 10 * 9999) / 10000}};  // capped, never past an int
  for (const auto& c : cases) {
    const GridColumns got = adaptiveColumns(c.width, 92, 10);
    EXPECT_EQ(got.count, c.count) << c.width;
    EXPECT_DOUBLE_EQ(got.width, c.each) << c.width;
  }
}

TEST(Grids, EqualColumnsShareTheWidthLessTheGaps) {
  struct Case {
    double width;
    int count;
    GridColumns expected;
  } cases[] = {{300, 3, {3, (300 - 16) / 3.0}},
               {300, 1, {1, 300}},
               {10, 3, {3, 0}},     // narrower than its gaps: columns of nothing
               {300, 0, {1, 300}},  // at least one column
               {300, -4, {1, 300}}};
  for (const auto& c : cases) {
    const GridColumns got = equalColumns(c.width, c.count, 8);
    EXPECT_EQ(got.count, c.expected.count) << c.width << " " << c.count;
    EXPECT_DOUBLE_EQ(got.width, c.expected.width) << c.width << " " << c.count;
  }
}

std::vector<View> gridCells(int n) {
  std::vector<View> cells;
  for (int i = 0; i < n; ++i)
    cells.push_back(View(Color::rgb(1, 0, 0))
                        .frame(20, i == 1 ? 30 : 10)
                        .accessibilityIdentifier("cell" + std::to_string(i)));
  return cells;
}

TEST(Grids, CellsGoRowByRowCentredInTheirColumnAndTheTallestRow) {
  testkit::ViewFixture f;
  Harness h = f.show(
      LayoutView(EqualColumnsGrid({.columns = 3, .spacing = 10, .rowSpacing = 4}), gridCells(4))
          .frame(320, std::nullopt)
          .accessibilityIdentifier("grid"),
      {.size = {320, 400}});
  // Columns of (320 - 20) / 3 = 100; the first row is 30 high (its second cell).
  EXPECT_EQ(h.get(Query::testId("cell0")).frame(), Rect(40, 10, 20, 10));
  EXPECT_EQ(h.get(Query::testId("cell1")).frame(), Rect(150, 0, 20, 30));
  EXPECT_EQ(h.get(Query::testId("cell2")).frame(), Rect(260, 10, 20, 10));
  EXPECT_EQ(h.get(Query::testId("cell3")).frame(), Rect(40, 34, 20, 10));
  EXPECT_EQ(h.get(Query::testId("grid")).frame().height, 44);
}

TEST(Grids, AnAdaptiveGridAlignsCellsAndTakesOneRowWithoutAWidth) {
  testkit::ViewFixture f;
  Harness h = f.show(LayoutView(AdaptiveGrid({.minimum = 60,
                                              .spacing = 10,
                                              .rowSpacing = 0,
                                              .alignment = Alignment::topLeading()}),
                                gridCells(3))
                         .frame(150, std::nullopt),
                     {.size = {320, 400}});
  // Two columns of 70 fit in 150.
  EXPECT_EQ(h.get(Query::testId("cell1")).frame(), Rect(80, 0, 20, 30));
  EXPECT_EQ(h.get(Query::testId("cell2")).frame(), Rect(0, 30, 20, 10));

  Harness ideal =
      f.show(LayoutView(AdaptiveGrid({.minimum = 60, .spacing = 10}), gridCells(3)).fixedSize(),
             {.size = {400, 400}});
  EXPECT_EQ(ideal.get(Query::testId("cell2")).frame().x, 140 + 20);
}

}  // namespace
