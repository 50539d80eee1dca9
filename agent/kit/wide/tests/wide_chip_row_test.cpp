// The chip row's flow: greedy centred lines, exact fits, over-wide chips.

#include <gtest/gtest.h>

#include "agent/kit/wide/wide_chip.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The default height of 20 lets a test make one chip taller and see how the rest of its line is
// aligned.
ui::View block(const std::string& id, double w, double h = 20) {
  return ui::fill(ui::Rectangle(), ui::Color::black()).frame(w, h).accessibilityIdentifier(id);
}

ui::View row(std::vector<ui::View> chips) {
  return ui::View(MVWideChipRow{.label = "Tags", .chips = std::move(chips)});
}

// The first line is as tall as its tallest chip, 30, so the chip of 20 sits (30 - 20) / 2 = 5
// down. The next line starts after a gap of 8, at 38, and its single chip is centred at (100 - 20)
// / 2 = 40.
TEST(WideChipRow, LinesFillGreedilyAndAreEachCentred) {
  ui::testkit::ViewFixture f;
  // 40 + 8 + 52 = 100 fits exactly; the third chip starts a line of its own.
  ui::Harness h =
      f.show(row({block("a", 40), block("b", 52, 30), block("c", 20)}), {.size = {100, 200}});
  h.update();
  EXPECT_EQ(h.get(Query::testId("a")).frame(), (ui::Rect{0, 5, 40, 20}));
  EXPECT_EQ(h.get(Query::testId("b")).frame(), (ui::Rect{48, 0, 52, 30}));
  EXPECT_EQ(h.get(Query::testId("c")).frame(), (ui::Rect{40, 38, 20, 20}));
  EXPECT_EQ(h.get(Query::label("Tags")).element().isContainer, true);
}

TEST(WideChipRow, AnOverWideChipOverflowsBothSidesAndTheWidthIsTheProposal) {
  ui::testkit::ViewFixture f;
  // A chip wider than the row keeps its width and is still centred: (100 - 140) / 2 = -20, so it
  // sticks out by 20 on each side.
  ui::Harness h = f.show(row({block("wide", 140)})
                             .fixedSize({.horizontal = false, .vertical = true})
                             .accessibilityIdentifier("row"),
                         {.size = {100, 100}});
  h.update();
  EXPECT_EQ(h.get(Query::testId("wide")).frame(), (ui::Rect{-20, 0, 140, 20}));
  // A row without chips has no size, not even a line's height or a gap.
  ui::Harness none(row({}).accessibilityIdentifier("row").fixedSize(), f.options({100, 100}));
  none.update();
  EXPECT_EQ(none.get(Query::testId("row")).frame().size(), (ui::Size{0, 0}));
  // With no width imposed the chips stay on one line, 40 + 8 + 52 = 100 wide.
  ui::Harness loose(
      row({block("a", 40), block("b", 52)}).accessibilityIdentifier("row").fixedSize(),
      f.options({100, 100}));
  loose.update();
  EXPECT_EQ(loose.get(Query::testId("row")).frame().size(), (ui::Size{100, 20}));
}

}  // namespace
}  // namespace MarvaneDesign
