// The mock home screen's grid: the widget's place and scale, the menu's anchor and the icon
// cells for each kind on a phone-sized stage, the row-height bounds, the half-point tolerance,
// and a stage too narrow or short for the grid.

#include "agent/screens/widgets/home_grid.hpp"

#include <gtest/gtest.h>

namespace MarvaneWidgets {
namespace {

using MarvaneCore::WidgetKind;

MVHomeGrid gridFor(WidgetKind kind, double width = 390, double height = 600) {
  return MVHomeGrid::make(MVHomeGrid::span(kind), MVHomeGrid::faceSize(kind), width, 4, height - 4);
}

TEST(HomeGrid, TheMascotWidgetOnAPhoneStage) {
  const MVHomeGrid g = gridFor(WidgetKind::ember);
  EXPECT_DOUBLE_EQ(g.cellW, 85.5);
  EXPECT_DOUBLE_EQ(g.rowH, 100);
  EXPECT_NEAR(g.scale, 0.975706, 1e-6);
  EXPECT_NEAR(g.widget.x, 26.565, 1e-3);
  EXPECT_NEAR(g.widget.y, 21.065, 1e-3);
  EXPECT_NEAR(g.widget.width, 165.87, 1e-2);
  EXPECT_DOUBLE_EQ(g.menuTop, 213);
  EXPECT_DOUBLE_EQ(g.menuAnchorX, 109.5);
  ASSERT_EQ(g.slots.size(), 16u);
  const std::vector<ui::Point> beside{{195, 4}, {280.5, 4}, {195, 104}, {280.5, 104}};
  for (std::size_t i = 0; i < beside.size(); ++i) EXPECT_EQ(g.slots[i], beside[i]) << i;
  EXPECT_EQ(g.slots[4], (ui::Point{24, 262}));
  EXPECT_EQ(g.slots[15], (ui::Point{280.5, 462}));
}

TEST(HomeGrid, WideKindsHaveNoCellsBesideThem) {
  const MVHomeGrid today = gridFor(WidgetKind::today);
  EXPECT_NEAR(today.scale, 0.911374, 1e-6);
  EXPECT_NEAR(today.widget.x, 29.13, 1e-2);
  EXPECT_NEAR(today.widget.y, 26.5332, 1e-4);
  EXPECT_NEAR(today.widget.height, 154.9335, 1e-4);
  EXPECT_EQ(today.slots.size(), 12u);
  EXPECT_EQ(today.slots.front(), (ui::Point{24, 262}));
  const MVHomeGrid world = gridFor(WidgetKind::world);
  EXPECT_DOUBLE_EQ(world.menuTop, 413);
  ASSERT_EQ(world.slots.size(), 4u);
  EXPECT_EQ(world.slots.front(), (ui::Point{24, 462}));
  EXPECT_EQ(MVHomeGrid::pageSlots(390, 4, 596).size(), 20u);
}

TEST(HomeGrid, RowsKeepToTheirBoundsAndTheHalfPointTolerance) {
  // A 170-point stage would row at 27: it rows at 40, and below the band (at 142) no full row
  // ends above 166.5.
  const MVHomeGrid shortStage = gridFor(WidgetKind::ember, 390, 170);
  EXPECT_DOUBLE_EQ(shortStage.rowH, 40);
  EXPECT_EQ(shortStage.slots.size(), 4u);  // only beside the widget
  EXPECT_TRUE(MVHomeGrid::pageSlots(390, 4, 43.4).empty());
  EXPECT_EQ(MVHomeGrid::pageSlots(390, 4, 43.5).size(), 4u);  // 44 ends half a point past 43.5
  EXPECT_EQ(MVHomeGrid::pageSlots(390, 4, 43.6).size(), 4u);
}

TEST(HomeGrid, AStageNarrowerThanItsInsetsGivesNoNegativeSizes) {
  for (double width : {47.0, 10.0, 0.0, -20.0}) {
    const MVHomeGrid g = gridFor(WidgetKind::ember, width);
    EXPECT_EQ(g.cellW, 0) << width;
    EXPECT_EQ(g.scale, 0) << width;
    EXPECT_EQ(g.widget.width, 0) << width;
    EXPECT_EQ(g.widget.height, 0) << width;
  }
  const MVHomeGrid none = MVHomeGrid::make({.columns = 9, .rows = -3}, {170, 170}, 390, 4, 596);
  EXPECT_EQ(none.scale, 0);
  EXPECT_EQ(none.slots.size(), 20u);  // five full rows from the band at 62
}

}  // namespace
}  // namespace MarvaneWidgets
