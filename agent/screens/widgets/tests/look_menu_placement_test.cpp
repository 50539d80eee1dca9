// The look menu's place under the widget: centred where it fits, held 14 points inside the
// stage (the left edge winning when the menu is wider than the stage), and its notch over the
// widget but never nearer than 18 points to an end of the menu.

#include "agent/screens/widgets/look_menu_placement.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneWidgets {
namespace {

TEST(MenuPlacement, CentredWhereItFitsAndHeldInsideTheStage) {
  struct Row {
    double x, width, stage;
    MVMenuPlacement placed;
  };
  const std::vector<Row> rows{
      {195, 160, 390, {115, 73}},   // centred, notch over x: 195 − 115 − 7
      {40, 160, 390, {14, 19}},     // held at the left edge; notch follows x
      {30, 160, 390, {14, 18}},     // notch held 18 from the menu's left end
      {380, 160, 390, {216, 128}},  // held at the right edge; notch held at w − 32
      {195, 400, 390, {14, 174}},   // wider than the stage less 28: the left edge wins
      {195, 40, 390, {175, 18}},    // narrower than 50: the notch sits at 18
  };
  for (const auto& row : rows) {
    const MVMenuPlacement p = MVMenuPlacement::at(row.x, row.width, row.stage);
    EXPECT_DOUBLE_EQ(p.left, row.placed.left) << row.x << " " << row.width;
    EXPECT_DOUBLE_EQ(p.notchX, row.placed.notchX) << row.x << " " << row.width;
  }
}

TEST(MenuPlacement, BadNumbersGiveAPlaceOnTheStage) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const MVMenuPlacement p = MVMenuPlacement::at(kNaN, kNaN, 390);
  EXPECT_DOUBLE_EQ(p.left, 14);
  EXPECT_DOUBLE_EQ(p.notchX, 18);
  EXPECT_DOUBLE_EQ(MVMenuPlacement::at(100, -50, 390).left, 100);
}

}  // namespace
}  // namespace MarvaneWidgets
