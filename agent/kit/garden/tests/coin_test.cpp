#include "agent/kit/garden/coin.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

TEST(Coin, FillsItsSquareAndSaysNothing) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(MVCoin{.size = 48}).accessibilityIdentifier("coin"),
                f.options({100, 100}));
  EXPECT_EQ(h.get(ui::Query::testId("coin")).frame(), ui::Rect(26, 26, 48, 48));
  // Rim, face, ring, leaf, vein, shine.
  EXPECT_EQ(h.displayList().size(), 6U);
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  // The rim lies 1.4 units below the face; at 48 points a unit is 2 points.
  const auto* rim = std::get_if<ui::FillItem>(&h.displayList()[0].content);
  ASSERT_NE(rim, nullptr);
  const ui::Rect box = rim->path.transformed(h.displayList()[0].transform).bounds();
  EXPECT_NEAR(box.x, 26 + 3, 1e-9);
  EXPECT_NEAR(box.y, 26 + 5, 1e-9);
  EXPECT_NEAR(box.width, 42, 1e-9);
}

}  // namespace
}  // namespace MarvaneDesign
