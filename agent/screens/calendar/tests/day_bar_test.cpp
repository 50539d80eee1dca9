// The read-only day bar: rests where they lie and never thinner than the bar is high, a used
// fraction from the leading edge, the now mark, and nothing for no number.

#include "agent/screens/calendar/day_bar.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using Piece = MVWideDayBar::Piece;
using calendar_testing::fillsOf;

// Each piece is a start and a width. At 288 points a day, a minute is 0.2 points, so the overnight
// rest 1320 to 360 becomes 0 to 72 and 264 to 288. A used fraction of 1.5 is held at the full
// width, and 0.001, or 0.288 points, is raised to the height of 8. Zero, negative and NaN
// fractions give no piece at all, not a minimum one.
TEST(DayBar, PiecesOfRestsAndOfAUsedFraction) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    MVWideDayBar::Fill fill;
    std::vector<Piece> pieces;
  };
  const Row rows[] = {
      {MVWideDayBar::Rests{MVDaySpan(1320, 360).ranges()}, {{0, 72}, {264, 24}}},
      {MVWideDayBar::Rests{{MVClosedRange(600, 605)}}, {{120, 8}}},  // 1 point wide, drawn 8
      {MVWideDayBar::Rests{}, {}},
      {MVWideDayBar::Used{1.5}, {{0, 288}}},
      {MVWideDayBar::Used{0.5}, {{0, 144}}},
      {MVWideDayBar::Used{0.001}, {{0, 8}}},
      {MVWideDayBar::Used{0}, {}},
      {MVWideDayBar::Used{-0.2}, {}},
      {MVWideDayBar::Used{nan}, {}},
      {MVWideDayBar::Unknown{}, {}},
  };
  for (const Row& r : rows)
    EXPECT_EQ((MVWideDayBar{.fill = r.fill, .now = std::nullopt, .height = 8}.pieces(288)),
              r.pieces);
}

// NaN differs from itself, and the fill's comparison passes that on: a fill holding it is unequal
// even to its own copy. `Unknown` is the value for having no number that still compares equal.
TEST(DayBar, UsedFillsWithNoNumberAreNeverEqual) {
  const MVWideDayBar::Fill a = MVWideDayBar::Used{std::numeric_limits<double>::quiet_NaN()};
  EXPECT_NE(a, a);
  EXPECT_EQ(MVWideDayBar::Fill{MVWideDayBar::Unknown{}},
            MVWideDayBar::Fill{MVWideDayBar::Unknown{}});
  EXPECT_NE(MVWideDayBar::Fill{MVWideDayBar::Rests{{MVClosedRange(0, 5)}}},
            MVWideDayBar::Fill{MVWideDayBar::Rests{{MVClosedRange(0, 6)}}});
}

// The mark is 2 points wide and centred on its minute, so at minute 0 it starts at -1, outside the
// bar. It also stands 3 points above and below: 8 + 2 × 3 = 14.
TEST(DayBar, DrawsTrackRestsAndNowMarkInBothAppearances) {
  ui::testkit::ViewFixture f;
  const MVWideDayBar bar{
      .fill = MVWideDayBar::Rests{MVDaySpan(1320, 360).ranges()}, .now = 0, .height = 8};
  auto light = f.show(ui::View(bar).frame(288, std::nullopt), {.size = {300, 40}});
  EXPECT_EQ(fillsOf(light, "#E8E6F0"), (std::vector<ui::Rect>{{0, 0, 288, 8}}));
  EXPECT_EQ(fillsOf(light, "#5957BC"), (std::vector<ui::Rect>{{0, 0, 72, 8}, {264, 0, 24, 8}}));
  EXPECT_EQ(fillsOf(light, "#19171F"), (std::vector<ui::Rect>{{-1, -3, 2, 14}}));
  // The bar offers nothing to assistive technologies, so whatever shows it has to put its meaning
  // into words.
  EXPECT_TRUE(light.accessibilityTree().children.empty());
  auto dark = f.show(ui::View(bar).frame(288, std::nullopt),
                     {.size = {300, 40}, .appearance = ui::ColorScheme::dark});
  // Only the colours change with the appearance; the positions are settled by the light drawing,
  // so counts are enough here.
  EXPECT_EQ(fillsOf(dark, "#202023").size(), 1u);
  EXPECT_EQ(fillsOf(dark, "#A08CF3").size(), 2u);
  EXPECT_EQ(fillsOf(dark, "#EDEBF2").size(), 1u);
}

}  // namespace
}  // namespace MarvaneCalendar
