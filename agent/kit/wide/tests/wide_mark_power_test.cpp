// The status mark's sizes and words, and the power grid's columns.

#include <gtest/gtest.h>

#include <cmath>

#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_mark.hpp"
#include "agent/kit/wide/wide_power_tile.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The compact form draws a 9-point dot in place of the word, so the word has to live on as the
// accessibility label or the state would be lost to a screen reader.
TEST(WideMark, CompactOnShowsTheDotAloneAndStillSpeaks) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVWideMarkView{.mark = MVWideMark::on("Filtering"), .compact = true})
                    .accessibilityIdentifier("mark"),
                f.options({200, 40}));
  h.update();
  EXPECT_EQ(h.count(Query::text("Filtering")), 0u);
  EXPECT_EQ(h.get(Query::testId("mark")).frame().size(), (ui::Size{9, 9}));
  EXPECT_EQ(h.get(Query::label("Filtering")).element().label, "Filtering");
}

TEST(WideMark, PillsKeepTheirHeightAndGrowWithTheirText) {
  ui::testkit::Fixture f;
  for (bool compact : {false, true}) {
    // The text is empty so that the measured width is the pill's own room: 22 in the full form and
    // 18 in the compact one. The heights of 26 and 22 hold even with no text to support them.
    ui::Harness h(ui::View(MVWideMarkView{.mark = MVWideMark::action("", MVWideMark::Tone::sun),
                                          .compact = compact})
                      .accessibilityIdentifier("mark"),
                  f.options({200, 40}));
    h.update();
    EXPECT_EQ(h.get(Query::testId("mark")).frame().height, compact ? 22 : 26);
    EXPECT_EQ(h.get(Query::testId("mark")).frame().width, compact ? 18 : 22);
  }
  // Forty letters need more than the 100-point window. The pill runs past the window's edge
  // instead of cutting the text, and its first line still holds all forty.
  ui::Harness h(ui::View(MVWideMarkView{.mark = MVWideMark::resting(std::string(40, 'z'))})
                    .accessibilityIdentifier("mark"),
                f.options({100, 40}));
  h.update();
  EXPECT_GT(h.get(Query::testId("mark")).frame().width, 100);
  EXPECT_EQ(h.get(Query::testId("mark")).linesShown().at(0), std::string(40, 'z'));
}

TEST(WideMark, EqualityCountsTheCaseAndItsValues) {
  // Two marks with the same text still differ if their case does, and for an action the tone and
  // the optional third value count too. Leaving that value out is not the same as giving "x".
  EXPECT_EQ(MVWideMark::on("A"), MVWideMark::on("A"));
  EXPECT_NE(MVWideMark::on("A"), MVWideMark::off("A"));
  EXPECT_NE(MVWideMark::action("A", MVWideMark::Tone::sun),
            MVWideMark::action("A", MVWideMark::Tone::coral));
  EXPECT_NE(MVWideMark::action("A", MVWideMark::Tone::sun, "x"),
            MVWideMark::action("A", MVWideMark::Tone::sun));
}

TEST(WidePowerGrid, ColumnsFollowTheCountAndTheWidth) {
  struct Case {
    std::size_t count;
    double width;
    int columns;
  };
  // Three columns start at 568 and four at 762, each limit included, and the count decides which
  // step applies. Twelve tiles go from two columns at 761 straight to four at 762, without passing
  // through three, and five do the same. A width that is not a number falls back to two columns.
  for (const Case& c :
       {Case{3, 568, 3}, Case{3, 567.9, 2}, Case{6, 568, 3}, Case{12, 762, 4}, Case{12, 761, 2},
        Case{5, 762, 4}, Case{5, 700, 2}, Case{0, 900, 4}, Case{9, std::nan(""), 2}}) {
    SCOPED_TRACE(std::to_string(c.count) + " @ " + std::to_string(c.width));
    EXPECT_EQ(MVWidePowerGrid::columnCount(c.count, c.width), c.columns);
  }
  // A change of exactly half a point is ignored and a larger one counts. This keeps tiny
  // differences in measurement from setting off another layout.
  EXPECT_FALSE(MVWidePowerGrid::widthChanged(600, 600.5));
  EXPECT_TRUE(MVWidePowerGrid::widthChanged(600, 600.6));
  EXPECT_TRUE(MVWidePowerGrid::widthChanged(0, 10));
}

TEST(WidePowerGrid, TheGridMeasuresItselfAndLaysOutThreeAcross) {
  ui::testkit::Fixture f;
  std::vector<ui::View> tiles;
  for (const char* t : {"One", "Two", "Three"})
    tiles.push_back(
        ui::View(MVWidePowerTile{.title = t, .line = "Line", .glyph = "star", .action = [] {}}));
  ui::Harness h(ui::View(MVWidePowerGrid{.content = tiles}), f.options({600, 600}));
  // The number of columns depends on the grid's own measured width, so a second update lets the
  // layout settle on it.
  h.update();
  h.update();
  const ui::Rect one = h.get(Query::text("One")).frame();
  const ui::Rect three = h.get(Query::text("Three")).frame();
  // Equal tops put the first and the third tile in one row: three tiles at 600 are past the 568
  // limit.
  EXPECT_EQ(one.y, three.y);  // one row of three
  EXPECT_TRUE(h.get(Query::label("One, Line")).element().hasTrait(ui::AccessibilityTrait::button));

  // At 500 the same three tiles get two columns, so the third opens a second row, at least 160
  // points below the first.
  ui::Harness narrow(ui::View(MVWidePowerGrid{.content = tiles}), f.options({500, 600}));
  narrow.update();
  EXPECT_GT(narrow.get(Query::text("Three")).frame().y, narrow.get(Query::text("One")).frame().y);
  EXPECT_GE(narrow.get(Query::text("Three")).frame().y - narrow.get(Query::text("One")).frame().y,
            146 + 14);
}

}  // namespace
}  // namespace MarvaneDesign
