// The month picker's rules across month lengths, first weekdays and ranges, and the view
// with its picks, paging and marks.

#include "agent/kit/design/controls/month_calendar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

namespace R = MVCalendarRules;
using platform::Calendar;
using platform::Date;

// Tests the month picker in two layers. The first tests call the rules in R directly with a
// calendar system, a date and a range. The later ones put an MVCalendar view in a harness, tap it
// and read what it shows. All dates are built in UTC through at(), so results don't depend on the
// machine's time zone. In the view tests the picked day lives in the fixture's value, which the
// view reads and writes through a binding, so a tap is checked both there and on screen.
const MVCalendarSystem kSundayFirst{Calendar::utc(), 1, "en_US"};
const MVCalendarSystem kMondayFirst{Calendar::utc(), 2, "en_GB"};

// The result of date() is dereferenced unchecked, so the arguments must name a day that exists in
// the calendar.
Date at(int year, int month, int day, int hour = 0, int minute = 0) {
  return *Calendar::utc().date({year, month, day, hour, minute, 0});
}

TEST(MonthCalendar, OpensOnTheRangesFirstMonthAndKeepsItsTimeOfDay) {
  const MVDateRange range{at(2027, 3, 10, 14, 30), at(2027, 12, 31, 23, 59)};
  EXPECT_EQ(R::shownMonth(kSundayFirst, std::nullopt, std::nullopt, range), at(2027, 3, 1));
  // With nothing selected, the time of day comes from the range's start: a tap on 12 March yields
  // 12 March 14:30.
  EXPECT_EQ(R::pick(kSundayFirst, at(2027, 3, 12), std::nullopt, range), at(2027, 3, 12, 14, 30));
  EXPECT_EQ(R::pick(kSundayFirst, at(2027, 3, 10), std::nullopt, range), at(2027, 3, 10, 14, 30));
  for (int day = 1; day <= 9; ++day)
    EXPECT_FALSE(R::isInRange(kSundayFirst, at(2027, 3, day), range)) << day;
  // Midnight on 10 March lies before the range's 14:30 start and still counts as inside, because
  // days are compared whole. A plain comparison of instants would lock the first day.
  EXPECT_TRUE(R::isInRange(kSundayFirst, at(2027, 3, 10), range));
  // A selection moves the opening month; a paged month wins over it.
  EXPECT_EQ(R::shownMonth(kSundayFirst, std::nullopt, at(2027, 5, 3, 9), range), at(2027, 5, 1));
  EXPECT_EQ(R::shownMonth(kSundayFirst, at(2027, 7, 1), at(2027, 5, 3, 9), range), at(2027, 7, 1));
}

TEST(MonthCalendar, APickIsClampedIntoTheRange) {
  const MVDateRange range{at(2027, 4, 1), at(2027, 4, 20, 18)};
  // The time is taken from the current selection, here 21:00. On 20 April that would pass the
  // range's end, so the pick falls back to 18:00; on 19 April 21:00 still fits and is kept.
  EXPECT_EQ(R::pick(kSundayFirst, at(2027, 4, 20), at(2027, 4, 5, 21), range), at(2027, 4, 20, 18));
  EXPECT_EQ(R::pick(kSundayFirst, at(2027, 4, 19), at(2027, 4, 5, 21), range), at(2027, 4, 19, 21));
}

TEST(MonthCalendar, PagingReachesAsFarAsTheRange) {
  // The range touches its outer months by a single day each: 31 January from noon, and the first
  // midnight of May. Both months must be reachable although 1 January itself lies before the
  // range.
  const MVDateRange range{at(2027, 1, 31, 12), at(2027, 5, 1)};
  EXPECT_TRUE(R::canPageBack(kSundayFirst, at(2027, 2, 1), range));     // to January
  EXPECT_FALSE(R::canPageBack(kSundayFirst, at(2027, 1, 1), range));    // not to December
  EXPECT_TRUE(R::canPageForward(kSundayFirst, at(2027, 4, 1), range));  // to May: its start
  EXPECT_FALSE(R::canPageForward(kSundayFirst, at(2027, 5, 1), range));
  // The range ends exactly at the midnight that opens 1 May, and that day can still be chosen; 2
  // May can't.
  EXPECT_TRUE(R::isInRange(kSundayFirst, at(2027, 5, 1), range));
  EXPECT_FALSE(R::isInRange(kSundayFirst, at(2027, 5, 2), range));
}

// 1 February 2026 is a Sunday; 1 March 2027 a Monday; 1 August 2027 a Sunday.
TEST(MonthCalendar, CellsAcrossMonthLengthsAndFirstWeekdays) {
  // leading is the number of empty cells before day 1, which depends on the system's first
  // weekday; days is the month's length.
  struct Case {
    const MVCalendarSystem* system;
    Date month;
    std::size_t leading, days;
  };
  // 1 April 2027 is a Thursday, so a week starting on Sunday leaves four cells empty before it.
  // The same February 2026 needs none with Sunday first and six with Monday first.
  const Case cases[] = {
      {&kSundayFirst, at(2026, 2, 1), 0, 28}, {&kMondayFirst, at(2026, 2, 1), 6, 28},
      {&kSundayFirst, at(2028, 2, 1), 2, 29}, {&kSundayFirst, at(2027, 4, 1), 4, 30},
      {&kMondayFirst, at(2027, 3, 1), 0, 31}, {&kMondayFirst, at(2027, 8, 1), 6, 31},
  };
  for (const auto& c : cases) {
    const auto cells = R::cells(*c.system, c.month);
    SCOPED_TRACE(R::monthTitle(*c.system, c.month));
    // The size must be exact, so no empty cells follow the last day. The assertion stops the test
    // here because the lines below index into cells and dereference its last entry.
    ASSERT_EQ(cells.size(), c.leading + c.days);
    for (std::size_t i = 0; i < c.leading; ++i) EXPECT_FALSE(cells[i]);
    EXPECT_EQ(cells[c.leading], c.month);
    // The last cell is the first of the month plus days - 1: for February 2028, 1 + 28 gives the
    // 29th.
    EXPECT_TRUE(R::sameDay(*c.system, *cells.back(),
                           *Calendar::utc().adding(Calendar::Unit::day, c.days - 1, c.month)));
  }
  // Six rows: a 31-day month starting on the last column.
  EXPECT_EQ((R::cells(kMondayFirst, at(2027, 8, 1)).size() + 6) / 7, 6u);
}

TEST(MonthCalendar, WeekdayInitialsStartOnTheFirstWeekday) {
  EXPECT_EQ(R::weekdaySymbols(kSundayFirst),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
  EXPECT_EQ(R::weekdaySymbols(kMondayFirst),
            (std::vector<std::string>{"M", "T", "W", "T", "F", "S", "S"}));
}

TEST(MonthCalendar, WordsInTheCalendarsLocale) {
  EXPECT_EQ(R::monthTitle(kSundayFirst, at(2027, 3, 1)), "March 2027");
  EXPECT_EQ(R::dayNumber(kSundayFirst, at(2027, 3, 12)), "12");
  EXPECT_EQ(R::dayLabel(kSundayFirst, at(2027, 3, 12)), "Friday, March 12, 2027");
  // The calendar is the same UTC one, so the German month name can come only from the locale
  // identifier.
  const MVCalendarSystem german{Calendar::utc(), 2, "de_DE"};
  EXPECT_EQ(R::monthTitle(german, at(2027, 3, 1)), "März 2027");
}

// The views built here hold closures over this fixture, so they mustn't outlive it. Today is
// passed in rather than read from a clock, which keeps the marks the same on whatever day the
// tests run.
class MonthCalendarView : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  std::optional<Date> value;
  MVCalendar calendar(MVDateRange range, Date today) {
    return {.selection = ui::Binding<std::optional<Date>>(
                [this] { return value; }, [this](std::optional<Date> v) { value = v; }),
            .range = range,
            .today = today,
            .calendar = kSundayFirst,
            .words = {.previousMonth = "Previous month", .nextMonth = "Next month"}};
  }
};

TEST_F(MonthCalendarView, EachPickTicksOncePagingNever) {
  const MVDateRange range{at(2027, 3, 10, 14, 30), at(2027, 6, 30)};
  ui::Harness h(calendar(range, at(2027, 3, 11)), f.options({340, 420}));
  EXPECT_EQ(h.count(ui::Query::text("March 2027")), 1u);
  // 9 March is the day before the range starts, so its cell is shown but the tap isn't accepted
  // and value stays empty.
  EXPECT_FALSE(h.tap(ui::Query::label("Tuesday, March 9, 2027")));
  EXPECT_TRUE(h.tap(ui::Query::label("Friday, March 12, 2027")));
  EXPECT_EQ(value, at(2027, 3, 12, 14, 30));
  // Tapping the chosen day again neither clears it nor stays silent: it gives a second tick, and
  // the cell keeps its selected trait.
  EXPECT_TRUE(h.tap(ui::Query::label("Friday, March 12, 2027")));
  EXPECT_EQ(f.haptics.played.size(), 2u);
  EXPECT_TRUE(h.get(ui::Query::label("Friday, March 12, 2027"))
                  .element()
                  .hasTrait(ui::AccessibilityTrait::selected));
  // The range starts in March, so paging back is disabled. Paging forward to April works but
  // leaves the tick count at the two from the picks.
  EXPECT_FALSE(h.tap(ui::Query::label("Previous month")));
  EXPECT_TRUE(h.tap(ui::Query::label("Next month")));
  EXPECT_EQ(h.count(ui::Query::text("April 2027")), 1u);
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

TEST_F(MonthCalendarView, TodayIsRingedUnlessSelected) {
  const MVDateRange range{at(2027, 3, 1), at(2027, 6, 30)};
  ui::Harness h(calendar(range, at(2027, 3, 11)), f.options({340, 420}));
  EXPECT_EQ(h.count(ui::Query::testId("today-ring")), 1u);
  EXPECT_EQ(h.get(ui::Query::text("11")).textColor()->hex(), "#5640C2");
  // Choosing today swaps the ring for the filled disc, so the two marks never stack on this day,
  // and the number changes colour to suit the fill.
  h.tap(ui::Query::label("Thursday, March 11, 2027"));
  EXPECT_EQ(h.count(ui::Query::testId("today-ring")), 0u);
  EXPECT_EQ(h.get(ui::Query::testId("selected-day")).fillColor()->hex(), "#A08CF3");
  EXPECT_EQ(h.get(ui::Query::text("11")).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h.get(ui::Query::text("11")).font()->face, "Nunito-Black");
}

// Seven equal columns in 336 points: 48 each.
TEST_F(MonthCalendarView, DaysSitInSevenEqualColumns) {
  // 1 August 2027 is a Sunday and the week starts on Sunday, so the first day sits in the first
  // column at x = 0 and the second one column along.
  const MVDateRange range{at(2027, 8, 1), at(2027, 8, 31)};
  ui::Harness h(calendar(range, at(2027, 1, 1)), f.options({336, 460}));
  const auto first = h.get(ui::Query::label("Sunday, August 1, 2027")).frame();
  const auto second = h.get(ui::Query::label("Monday, August 2, 2027")).frame();
  EXPECT_EQ(first.width, 48);
  EXPECT_EQ(second.x - first.x, 48);
  EXPECT_EQ(first.x, 0);
}

}  // namespace
}  // namespace MarvaneDesign
