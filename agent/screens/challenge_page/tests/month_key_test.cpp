// The month key, the board head and the page's section head.

#include "agent/screens/challenge_page/month_key.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/board_head.hpp"
#include "agent/screens/challenge_page/page_section_head.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Lays out the month key, the board head and the section head at fixed sizes and reads back what
// was drawn: fills, frames, lines shown and the accessibility tree. The key is tried in light and
// dark, then with more items than fit and with none. Queries look texts up by the string passed
// in, while linesShown() gives the words as drawn, which is how the capitals of the two heads are
// checked.
TEST(MonthKeyTest, SwatchesTakeTheLooksFacesButTheSeedShowsItsLipAndRepeatsStay) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVMonthKey{.items = {{MVStoneLook::clean, "Clean"},
                                                {MVStoneLook::seed, "Seed"},
                                                {MVStoneLook::today, "Today"},
                                                {MVStoneLook::clean, "Clean"}}},
                           {.size = {390, 60}, .appearance = scheme});
    // The same four colours are expected in both schemes, one per item and in item order; the
    // repeated clean look is not merged with the first.
    EXPECT_EQ(probe::fills(h),
              (std::vector<std::string>{"#7DB82F", "#C8955E", "#A08CF3", "#7DB82F"}));
    EXPECT_EQ(h.count(Query::text("Clean")), 2u);
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    // The key is read as one element whose label joins the item labels with a comma and a space,
    // repeats included.
    EXPECT_EQ(h.accessibilityTree().children[0].label, "Clean, Seed, Today, Clean");
  }
  // Too many to fit: one row, labels shortened on one line each.
  ui::testkit::ViewFixture f;
  std::vector<std::pair<MVStoneLook, std::string>> many(8, {MVStoneLook::missed, "Missed day"});
  ui::Harness h = f.show(MVMonthKey{.items = many}, {.size = {300, 60}});
  // Index 7 is the last of the eight equal labels; sharing its y with index 0 means that the row
  // did not wrap.
  EXPECT_EQ(h.get(Query::text("Missed day", 7)).frame().y,
            h.get(Query::text("Missed day", 0)).frame().y);
  EXPECT_EQ(h.get(Query::text("Missed day", 0)).linesShown().size(), 1u);
  ui::Harness empty =
      f.show(ui::View(MVMonthKey{}).accessibilityIdentifier("key"), {.size = {300, 60}});
  // With no items there is no text to look up, hence the identifier. The key still takes the full
  // width offered.
  EXPECT_EQ(empty.get(Query::testId("key")).frame().width, 300);
}

TEST(BoardHeadTest, TheTitleKeepsItsWidthAndTheRuleWrapsToTwoLinesAtTheEnd) {
  ui::testkit::ViewFixture f;
  const std::string rule(80, 'r');
  ui::Harness h = f.show(MVBoardHead{.title = "Board", .rule = rule}, {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::text("Board")).linesShown(), std::vector<std::string>{"BOARD"});
  EXPECT_EQ(h.get(Query::text("Board")).frame().x, 4);
  // The rule is 80 letters without a space, so it has to break inside the word, and it fills
  // exactly two lines.
  EXPECT_EQ(h.get(Query::text(rule)).linesShown().size(), 2u);
  // The right edge lands at 296, mirroring the 4 that the title keeps on the left.
  EXPECT_EQ(h.get(Query::text(rule)).frame().maxX(), 300 - 4);
  EXPECT_TRUE(h.get(Query::text("Board")).element().hasTrait(ui::AccessibilityTrait::header));
  ui::Harness section = f.show(MVPageSectionHead{.title = "This month"}, {.size = {300, 100}});
  EXPECT_EQ(section.get(Query::text("This month")).linesShown(),
            std::vector<std::string>{"THIS MONTH"});
  EXPECT_EQ(*section.get(Query::text("This month")).textColor(),
            MVColor::text3.resolve(ui::ColorScheme::light));
}

}  // namespace
}  // namespace MarvaneChallengePage
