#pragma once

// The kit's month-grid date picker: one month at a time, a title row with previous and
// next chevrons, weekday initials and a seven-column grid of day buttons. It writes the
// picked day into the caller's binding, keeps the time of day of the previous value,
// never leaves the closed range and pages only as far as the range reaches.
//
//   MVCalendar{.selection = reminderDate,
//              .range = {now, now + 60 * 86400},
//              .today = now,
//              .calendar = {.calendar = platform::Calendar::current(), .firstWeekday = 2,
//                           .locale = "de_DE"},
//              .words = {.previousMonth = "Previous month", .nextMonth = "Next month"}}

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"
#include "platform/text/calendar.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneDesign {

// The calendar a picker follows: days and months in its time zone, the weekday its weeks
// start on and the locale its words and numbers are written in, with the formatters that
// write them (copies of a system share them, so a grid's days reuse one formatter).
struct MVCalendarSystem {
  platform::Calendar calendar = platform::Calendar::utc();
  int firstWeekday = 1;  // 1 Sunday … 7 Saturday
  std::string locale{};  // ICU locale ("de_DE"); empty: the process's
  platform::text::Formatters formats{};
};

struct MVDateRange {
  platform::Date lower;
  platform::Date upper;  // included
};

// The rules of the picker, apart from its view.
namespace MVCalendarRules {

// Midnight of day 1 of the date's month; the date itself when the calendar cannot say.
platform::Date monthStart(const MVCalendarSystem& system, platform::Date date);
// The month `count` months from `month`; `month` itself when the calendar gives none.
platform::Date addingMonths(const MVCalendarSystem& system, platform::Date month, int count);

// The shown month: the one the user paged to, else the selection's, else the range's
// first.
platform::Date shownMonth(const MVCalendarSystem& system, std::optional<platform::Date> paged,
                          std::optional<platform::Date> selection, const MVDateRange& range);
bool canPageBack(const MVCalendarSystem& system, platform::Date shown, const MVDateRange& range);
bool canPageForward(const MVCalendarSystem& system, platform::Date shown, const MVDateRange& range);

// The month's cells: empty ones up to the first day's weekday column, then each day.
std::vector<std::optional<platform::Date>> cells(const MVCalendarSystem& system,
                                                 platform::Date month);

// Whether any moment of the day lies in the range.
bool isInRange(const MVCalendarSystem& system, platform::Date day, const MVDateRange& range);

// The value picking `day` gives: that day at the previous value's hour and minute (21:00
// when there is none to read), kept inside the range.
platform::Date pick(const MVCalendarSystem& system, platform::Date day,
                    std::optional<platform::Date> selection, const MVDateRange& range);

bool sameDay(const MVCalendarSystem& system, platform::Date a, platform::Date b);

// The very short standalone weekday symbols, upper-cased, from the first weekday on.
std::vector<std::string> weekdaySymbols(const MVCalendarSystem& system);

// "March 2027", "12", "Friday, 12 March 2027" in the system's locale.
std::string monthTitle(const MVCalendarSystem& system, platform::Date month);
std::string dayNumber(const MVCalendarSystem& system, platform::Date day);
std::string dayLabel(const MVCalendarSystem& system, platform::Date day);

}  // namespace MVCalendarRules

struct MVCalendar {
  struct Words {
    std::string previousMonth;
    std::string nextMonth;
  };

  ui::Binding<std::optional<platform::Date>> selection;
  MVDateRange range;
  platform::Date today;
  MVCalendarSystem calendar;
  Words words;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
