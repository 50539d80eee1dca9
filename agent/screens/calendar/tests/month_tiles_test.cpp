// The month tiles: empty cells keeping their places, rows of seven, the current tile's
// outline and word, the line's height kept when absent, colours by mark in both appearances,
// columns below one, and the labels read.

#include "agent/screens/calendar/month_tiles.hpp"

#include <gtest/gtest.h>

#include <set>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using Kind = MVRibbonMark::Kind;
using calendar_testing::fillsOf;

// One month's cells: the empty ones come first as nullopt and push day 1 along its row, then the
// kept days follow.
std::vector<std::optional<MVRibbonMark>> cells(int empty, int kept) {
  std::vector<std::optional<MVRibbonMark>> out(static_cast<std::size_t>(empty));
  for (int i = 0; i < kept; ++i) out.push_back(MVRibbonMark::of(Kind::kept));
  return out;
}

// Shows tiles in a frame 700 wide with a free height, so a tile's own content decides how tall it
// is.
struct MonthTilesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(MVWideMonthTiles tiles, ui::testkit::ShowOptions o = {.size = {700, 600}}) {
    ui::Harness h = f.show(ui::View(std::move(tiles)).frame(700, std::nullopt), std::move(o));
    h.update();
    return h;
  }
  // Counts rows by their distinct tops. The doubles are compared exactly, so cells count as one
  // row only if their y values are identical.
  static std::set<double> rowsOf(const std::vector<ui::Rect>& rects) {
    std::set<double> ys;
    for (const auto& r : rects) ys.insert(r.y);
    return ys;
  }
};

TEST_F(MonthTilesTest, EmptyCellsKeepTheirPlacesAndDaysRunSevenToARow) {
  auto h = show({.tiles = {{.id = 1, .name = "March", .days = cells(3, 28)}}, .columns = 1});
  const auto leaf = fillsOf(h, "#7DB82F");
  ASSERT_EQ(leaf.size(), 28u);
  const double column = leaf[1].x - leaf[0].x;  // a cell and its gap
  // With three empty cells, day 5 is the eighth cell and opens the second row, three columns to
  // the left of day 1.
  EXPECT_NEAR(leaf[4].x, leaf[0].x - 3 * column,
              1e-6);  // day 1 in the fourth column, day 5 opens row 2
  EXPECT_EQ(leaf[0].height, 12);
  // 3 + 28 = 31 cells need five rows of seven. Below, 28 fill exactly four with no empty row after
  // them, and 6 + 31 = 37 need six.
  EXPECT_EQ(rowsOf(leaf).size(), 5u);
  auto full = show({.tiles = {{.id = 1, .name = "Feb", .days = cells(0, 28)}}});
  EXPECT_EQ(rowsOf(fillsOf(full, "#7DB82F")).size(), 4u);
  auto six = show({.tiles = {{.id = 1, .name = "May", .days = cells(6, 31)}}});
  EXPECT_EQ(rowsOf(fillsOf(six, "#7DB82F")).size(), 6u);
}

TEST_F(MonthTilesTest, TheCurrentTileIsOutlinedAndShowsItsWordOnlyThen) {
  // The three tiles separate the two conditions: Nov has a word but is not current, Dec is current
  // without a word, and Jan is both. That gives two outlines but a single word.
  auto h =
      show({.tiles = {{.id = 1, .name = "Nov", .days = cells(0, 7), .nowWord = "Now"},
                      {.id = 2, .name = "Dec", .days = cells(0, 7), .now = true},
                      {.id = 3, .name = "Jan", .days = cells(0, 7), .now = true, .nowWord = "Now"}},
            .columns = 3});
  EXPECT_EQ(calendar_testing::strokesOf(h, "#A08CF3").size(), 2u);
  EXPECT_EQ(calendar_testing::textsReading(h, "Now"), 1u);
  const ui::Rect jan = h.get(ui::Query::label("Jan")).frame();
  const ui::Rect dec = h.get(ui::Query::label("Dec")).frame();
  // Neighbouring tiles are 12 apart.
  EXPECT_NEAR(jan.x - dec.x, dec.width + 12, 1e-6);
}

TEST_F(MonthTilesTest, AnAbsentLineKeepsItsHeightAndLabelsReadNameAndLine) {
  auto h = show({.tiles = {{.id = 1, .name = "Nov", .days = cells(0, 7)},
                           {.id = 2,
                            .name = "Dec",
                            .days = cells(0, 7),
                            .line = "A line far too long to stay on one line in a tile"}},
                 .columns = 2,
                 .summary = "Months"});
  // Nov has no line and Dec's is too long for its tile; equal heights show that the line's room is
  // kept when absent and that long text does not wrap and stretch the tile.
  EXPECT_EQ(h.get(ui::Query::label("Nov")).frame().height,
            h.get(ui::Query::label("Dec, A line far too long to stay on one line in a tile"))
                .frame()
                .height);
  const auto& grid = h.accessibilityTree().children.at(0);
  EXPECT_EQ(grid.label, "Months");
  ASSERT_EQ(grid.children.size(), 2u);
  // The day cells are not exposed one by one; a tile is read as a single element.
  EXPECT_TRUE(grid.children[0].children.empty());
}

TEST_F(MonthTilesTest, CellsTakeTheirMarksColoursAndTodayItsRing) {
  // Both forms of today and five other kinds, in a tile that is not current, so its outline cannot
  // add to the ring count.
  std::vector<std::optional<MVRibbonMark>> days{
      MVRibbonMark::today(true),     MVRibbonMark::today(false),   MVRibbonMark::of(Kind::missed),
      MVRibbonMark::of(Kind::ahead), MVRibbonMark::of(Kind::seed), MVRibbonMark::of(Kind::off),
      MVRibbonMark::of(Kind::best)};
  auto dark = show({.tiles = {{.id = 1, .name = "Dec", .days = days}}},
                   {.size = {700, 600}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(fillsOf(dark, "#A08CF3").size(), 2u);  // both todays alike
  // The ring is the fill's colour with an alpha of 80 in hex, about half, so it is counted apart
  // from a solid stroke.
  EXPECT_EQ(calendar_testing::strokesOf(dark, "#A08CF380").size(), 2u);
  EXPECT_EQ(fillsOf(dark, "#3A3940").size(), 1u);
  EXPECT_EQ(fillsOf(dark, "#2E2E32").size(), 1u);
  EXPECT_EQ(fillsOf(dark, "#C8955E").size(), 1u);
  EXPECT_EQ(fillsOf(dark, "#6E6B78").size(), 1u);
  EXPECT_EQ(fillsOf(dark, "#FFC53D").size(), 1u);
}

TEST_F(MonthTilesTest, ColumnsBelowOneStackTheTiles) {
  // Zero columns must not lead to a division by zero or an empty grid; the tiles stack as one
  // column. Both share id 1, and both still appear.
  auto h = show({.tiles = {{.id = 1, .name = "Nov", .days = cells(0, 7)},
                           {.id = 1, .name = "Dec", .days = cells(0, 7)}},
                 .columns = 0});
  EXPECT_EQ(h.get(ui::Query::label("Nov")).frame().x, h.get(ui::Query::label("Dec")).frame().x);
  EXPECT_GT(h.get(ui::Query::label("Dec")).frame().y, h.get(ui::Query::label("Nov")).frame().y);
}

}  // namespace
}  // namespace MarvaneCalendar
