// The page's pieces right to left and at a larger text size, where either changes them.

#include <gtest/gtest.h>

#include "agent/kit/challenge/parts/challenge_list_row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/board_person_row.hpp"
#include "agent/screens/challenge_page/month_card.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_count_stepper.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using probe::box;
using ui::Query;

// Lays out the page's pieces under a changed direction or text scale and measures what moves or
// grows. Frames are still measured from the left here, so a leading piece is checked by its right
// edge and a trailing one by an x of 0.
TEST(DirectionsTest, RowsLeadFromTheRightInARightToLeftLanguage) {
  ui::testkit::ViewFixture f;
  ui::Harness list = f.show(
      MVChallengeListRow{
          .title = "Walk", .lead = box("lead", 20, 20), .trail = box("trail", 20, 20)},
      {.size = {300, 100}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(list.get(Query::testId("lead")).frame().maxX(), 300);
  EXPECT_EQ(list.get(Query::testId("trail")).frame().x, 0);
  // The title ends 32 in from the right: 20 for the lead box and 12 for the gap after it.
  EXPECT_EQ(list.get(Query::text("Walk")).frame().maxX(), 300 - 32);

  ui::Harness board = f.show(MVBoardPersonRow{.rank = 12,
                                              .name = "Maya",
                                              .statusTone = MVColor::text3,
                                              .run = "27",
                                              .face = box("face", 36, 36)},
                             {.size = {300, 100}, .direction = ui::LayoutDirection::rightToLeft});
  // The rank's plate takes 28 at the right edge and the gap 11, so the face ends at 261. This
  // mirrors the 39 that precedes the face when the row runs left to right.
  EXPECT_EQ(board.get(Query::testId("face")).frame().maxX(), 300 - 28 - 11);
  EXPECT_EQ(board.get(Query::text("27")).frame().x, 0);
}

// The scale reaches the fonts but not the stone's box: the title goes from 18 to 27, while a day
// keeps the 36 by 34 it has at the default scale in the month card's tests. The stone is found by
// the label the card gets from its callback, not by its drawn number.
TEST(DirectionsTest, AtALargerTextSizeTheWordsGrowButTheStonesKeepTheirSize) {
  ui::testkit::ViewFixture f;
  std::vector<MVMonthCell> cells{MVMonthCell::clean(1), MVMonthCell::today(2)};
  ui::Harness month = f.show(MVMonthCard{.title = "March",
                                         .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
                                         .cells = cells,
                                         .label = [](int n) { return "Day " + std::to_string(n); }},
                             {.size = {360, 400}, .textScale = 1.5});
  EXPECT_DOUBLE_EQ(month.get(Query::text("March")).font()->size, 18 * 1.5);
  EXPECT_EQ(month.get(Query::label("Day 1")).frame().size(), (ui::Size{36, 34}));

  ui::Harness stepper = f.show(
      MVWideCountStepper{.value = 4, .range = {1, 10}, .fewerLabel = "Fewer", .moreLabel = "More"},
      {.size = {300, 100}, .textScale = 1.5});
  // The number's line grows with the text; the keys stay 34 across.
  EXPECT_GT(stepper.get(Query::text("4")).frame().height, 26 * 1.25);
}

}  // namespace
}  // namespace MarvaneChallengePage
