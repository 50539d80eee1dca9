// The time row: its panel and padding with and without the remove button, the tag chip, the
// highlighted border in both appearances, hover reports and what assistive technologies read.

#include "agent/screens/calendar/time_row.hpp"

#include <gtest/gtest.h>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using calendar_testing::fillsOf;
using calendar_testing::strokesOf;

// A row with no tag, highlight, remove or hover handler; each test sets just the fields it is
// about.
MVWideTimeRow row() {
  return {.number = 12,
          .fromWord = "From",
          .toWord = "to",
          .length = "9 h 30 min",
          .removeLabel = "Remove 12",
          .from = ui::Text("22:00"),
          .to = ui::Text("7:30")};
}

TEST(TimeRow, TheRemoveButtonEndsSixPointsInAndWithoutItTheLengthFourteen) {
  ui::testkit::ViewFixture f;
  int removed = 0;
  MVWideTimeRow with = row();
  with.onRemove = [&removed] { ++removed; };
  auto h = f.show(ui::View(with).frame(600, std::nullopt), {.size = {600, 100}});
  const ui::Rect key = h.get(ui::Query::label("Remove 12")).frame();
  // The trailing padding is 6 when the row has a remove button and 14 when the length text comes
  // last.
  EXPECT_DOUBLE_EQ(key.x + key.width, 600 - 6);
  // 36 is the width of the area that takes clicks; the circle drawn inside it is 28 wide.
  EXPECT_EQ(key.width, 36);
  h.tap(ui::Query::label("Remove 12"));
  EXPECT_EQ(removed, 1);
  auto without = f.show(ui::View(row()).frame(600, std::nullopt), {.size = {600, 100}});
  const ui::Rect length = without.get(ui::Query::text("9 h 30 min")).frame();
  EXPECT_DOUBLE_EQ(length.x + length.width, 600 - 14);
  EXPECT_EQ(without.count(ui::Query::label("Remove 12")), 0u);
  EXPECT_GE(without.get(ui::Query::text("22:00")).frame().y, 0);
  // The narrow row keeps the whole length text.
  auto narrow = f.show(ui::View(row()).frame(300, std::nullopt), {.size = {300, 100}});
  // The length has a fixed size, so at a width of 300 it must not be cut or wrapped.
  EXPECT_EQ(narrow.get(ui::Query::text("9 h 30 min")).linesShown(),
            (std::vector<std::string>{"9 h 30 min"}));
}

TEST(TimeRow, TagsHighlightAndAppearances) {
  ui::testkit::ViewFixture f;
  MVWideTimeRow tagged = row();
  tagged.tag = "";
  auto light = f.show(ui::View(tagged).frame(600, std::nullopt), {.size = {600, 100}});
  // In the light appearance the panel and the chip have the same fill colour, so one query counts
  // them both.
  EXPECT_EQ(fillsOf(light, "#E8E6F0").size(), 2u);  // the panel and the empty chip
  tagged.tag.reset();
  tagged.highlighted = true;
  auto lit = f.show(ui::View(tagged).frame(600, std::nullopt),
                    {.size = {600, 100}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(fillsOf(lit, "#202023").size(), 1u);  // the panel, no chip
  // A highlighted row swaps its resting border for one in the brand colour, and so has a single
  // stroke of it.
  ASSERT_EQ(strokesOf(lit, "#A08CF3").size(), 1u);
  EXPECT_EQ(lit.get(ui::Query::text("12")).textColor()->hex(), "#C8BBFF");
  auto resting = f.show(ui::View(row()).frame(600, std::nullopt),
                        {.size = {600, 100}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(strokesOf(resting, "#2E2D32").size(), 1u);
}

TEST(TimeRow, HoverIsReportedOnEntryAndExitAndTheBadgeIsNotRead) {
  ui::testkit::ViewFixture f;
  std::vector<bool> hovers;
  MVWideTimeRow r = row();
  r.onHover = [&hovers](bool in) { hovers.push_back(in); };
  auto h = f.show(ui::View(r).frame(600, std::nullopt), {.size = {600, 200}});
  // The first point enters the row, the second moves within it and must add no report, and the
  // third lies below the row and counts as leaving it.
  h.input().pointerMove({300, 20}, 0);
  h.input().pointerMove({310, 22}, 0.1);
  h.input().pointerMove({300, 150}, 0.2);
  EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  // The row is one container in the tree. Its badge is drawn first but hidden from assistive
  // technologies, so the first child read is the word before the start time.
  EXPECT_EQ(tree.children[0].children.front().label, "From");  // the badge is silent
}

}  // namespace
}  // namespace MarvaneCalendar
