/*
 * Computes and draws a month picker on top of pure date rules. The rules in MVCalendarRules take a
 * calendar system and a range and hold no state; body calls them on each build to find the shown
 * month, its cells and whether a chevron may page. The view keeps two pieces of state, the paged
 * month and a count of picks, while the chosen date lives in the caller's binding. A chevron
 * writes the paged month; a day tap runs pick and writes the binding.
 */
#include "agent/kit/design/controls/month_calendar.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace MVCalendarRules {

namespace {

using platform::Calendar;
using platform::Date;

// The date in the locale's pattern for `skeleton`, in the calendar's zone.
std::string format(const MVCalendarSystem& system, Date date, const char* skeleton) {
  return system.formats.date(date, skeleton, system.locale, system.calendar.timeZoneId());
}

}  // namespace

// Goes through year, month and day rather than subtracting time, so the result is the start of day
// 1 in the calendar's zone. The paging checks compare months by these starts.
Date monthStart(const MVCalendarSystem& system, Date date) {
  const auto day = system.calendar.day(date);
  if (!day) return date;
  return system.calendar.startOfDay(Calendar::Day{day->year, day->month, 1}).value_or(date);
}

Date addingMonths(const MVCalendarSystem& system, Date month, int count) {
  return system.calendar.adding(Calendar::Unit::month, count, month).value_or(month);
}

// A paged month is returned as stored, since the chevrons derive it from a month start. Once one
// is stored it wins over the selection, so a later pick does not move the grid.
Date shownMonth(const MVCalendarSystem& system, std::optional<Date> paged,
                std::optional<Date> selection, const MVDateRange& range) {
  if (paged) return *paged;
  return monthStart(system, selection.value_or(range.lower));
}

// Compares month starts, because the range may begin mid-month. With a lower bound of 12 March, 1
// April may page back (1 March is not before 1 March), while 1 March may not.
bool canPageBack(const MVCalendarSystem& system, Date shown, const MVDateRange& range) {
  return addingMonths(system, shown, -1) >= monthStart(system, range.lower);
}

// The upper bound is included, so an upper bound at exactly midnight on 1 May still lets April
// page forward: that single moment can be picked.
bool canPageForward(const MVCalendarSystem& system, Date shown, const MVDateRange& range) {
  return addingMonths(system, shown, 1) <= range.upper;
}

std::vector<std::optional<Date>> cells(const MVCalendarSystem& system, Date month) {
  const Date first = monthStart(system, month);
  std::vector<std::optional<Date>> out;
  const int weekday = system.calendar.weekday(first).value_or(system.firstWeekday);
  // Blank cells before day 1. With weeks starting on Monday (2) and a month starting on Sunday
  // (1), -1 % 7 is -1, and adding 7 makes it 6 blanks. Without that step the negative value would
  // become a huge size in the cast below.
  const int leading = ((weekday - system.firstWeekday) % 7 + 7) % 7;
  out.assign(static_cast<std::size_t>(leading), std::nullopt);
  // Thirty days stand in when the calendar cannot give the start of the next month or the distance
  // to it.
  int count = 30;
  if (const auto day = system.calendar.day(first)) {
    const auto next = system.calendar.startOfDay(Calendar::Day{day->year, day->month + 1, 1});
    if (next) {
      if (const auto days = system.calendar.daysBetween(first, *next))
        count = static_cast<int>(*days);
    }
  }
  // Steps by calendar days from day 1, not by 86400 seconds, as a day with a clock change is
  // shorter or longer. A day the calendar cannot give is left out without a blank in its place.
  for (int i = 0; i < count; ++i)
    if (const auto d = system.calendar.adding(Calendar::Unit::day, i, first)) out.push_back(*d);
  return out;
}

bool isInRange(const MVCalendarSystem& system, Date day, const MVDateRange& range) {
  const auto start = system.calendar.startOfDay(day);
  const auto next = system.calendar.startOfNextDay(day);
  if (!start || !next) return false;
  // The day runs from its start up to, but not including, the next day's start, hence the strict
  // second test. With a lower bound of 12 March 15:00, 12 March counts because it ends later; 11
  // March ends at 12 March 00:00 and does not.
  return *start <= range.upper && *next > range.lower;
}

Date pick(const MVCalendarSystem& system, Date day, std::optional<Date> selection,
          const MVDateRange& range) {
  // With no selection, the time of day comes from the range's lower bound; 21:00 applies only when
  // that base date cannot be split into components.
  const Date base = selection.value_or(range.lower);
  const auto time = system.calendar.components(base);
  const auto target = system.calendar.components(day);
  Date candidate = day;
  if (target) {
    // Seconds are dropped: a selection of 5 March 20:30:45 and a tap on 12 March give 12 March
    // 20:30:00.
    const Calendar::Components wanted{target->year,           target->month,           target->day,
                                      time ? time->hour : 21, time ? time->minute : 0, 0};
    // A clock change can skip the wanted time on that day, so the next existing one is taken. If
    // there is none, the cell's own date stands.
    candidate = system.calendar.dateOrNextExisting(wanted).value_or(day);
  }
  // The kept time may fall outside the range on its first or last day. With a lower bound of 12
  // March 15:00 and a kept time of 09:00, picking 12 March gives 15:00. For a day that passes
  // isInRange, clamping stays on that day.
  if (candidate < range.lower) candidate = range.lower;
  if (candidate > range.upper) candidate = range.upper;
  return candidate;
}

bool sameDay(const MVCalendarSystem& system, Date a, Date b) {
  const auto da = system.calendar.day(a);
  // Requires a readable first day, since two empty optionals compare equal and two unreadable
  // dates would otherwise count as the same day.
  return da && da == system.calendar.day(b);
}

std::vector<std::string> weekdaySymbols(const MVCalendarSystem& system) {
  const auto initials = system.formats.weekdayInitials(system.locale);  // Sunday first
  std::vector<std::string> out;
  for (int i = 0; i < 7; ++i) {
    // Turns the 1-based first weekday into a 0-based index and wraps it. A first weekday of 2
    // reads indices 1 to 6, then 0, so Sunday comes last. The columns match the blanks that cells
    // puts in front.
    const int day = ((system.firstWeekday - 1 + i) % 7 + 7) % 7;  // 0 Sunday … 6 Saturday
    out.push_back(initials[static_cast<std::size_t>(day)]);
  }
  return out;
}

std::string monthTitle(const MVCalendarSystem& system, Date month) {
  return format(system, month, "yMMMM");
}
// The number goes through the formatter as well, so its digits follow the locale.
std::string dayNumber(const MVCalendarSystem& system, Date day) { return format(system, day, "d"); }
std::string dayLabel(const MVCalendarSystem& system, Date day) {
  return format(system, day, "yMMMMEEEEd");
}

}  // namespace MVCalendarRules

namespace {

using platform::Date;
namespace R = MVCalendarRules;

// The `enabled` flag both greys the symbol and blocks the tap, so the action needs no range check
// of its own. The style returns the bare label, which leaves the button without any decoration.
ui::View chevron(const char* symbol, const std::string& label, bool enabled,
                 std::function<void()> action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(mvSystemFont(15, ui::FontWeight::bold))
                        .foregroundStyle(enabled ? MVColor::ink : MVColor::textDisabled)
                        .frame(34, 34),
                    std::move(action))
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .disabled(!enabled)
      .accessibilityLabel(label);
}

ui::View dayCell(const MVCalendar& c, Date day, std::function<void()> pick) {
  const MVCalendarSystem& system = c.calendar;
  const auto value = c.selection.get();
  const bool selected = value && R::sameDay(system, *value, day);
  const bool today = R::sameDay(system, c.today, day);
  const bool enabled = R::isInRange(system, day, c.range);
  // Weight and colour are chosen separately. Today outside the range keeps the heaviest face but
  // takes the disabled colour, and a selected day keeps its on-brand colour even when it cannot be
  // tapped.
  const MVFace face = selected || today ? MVFace::nunitoBlack
                      : enabled         ? MVFace::nunitoExtraBold
                                        : MVFace::nunitoBold;
  const ui::Color ink = selected   ? MVColor::onBrand
                        : !enabled ? MVColor::textDisabled
                        : today    ? MVColor::ink
                                   : MVColor::text;
  // Selection wins over today, so a selected today shows the filled disc and no ring. The darker
  // disc sits 2 points lower, behind the main one, and shows as a lip.
  ui::View mark;
  if (selected)
    mark = ui::ZStack(
        {ui::fill(ui::Circle(), MVColor::brandLip).offset(0, 2),
         ui::fill(ui::Circle(), MVColor::brand).accessibilityIdentifier("selected-day")});
  else if (today)
    mark = ui::strokeBorder(ui::Circle(), MVColor::ink, 1.5).accessibilityIdentifier("today-ring");
  // The order of frames matters: the mark is attached to the 36-point square and stays a circle,
  // while the outer frame then widens the button's label to the whole column.
  ui::View label = ui::Text(R::dayNumber(system, day))
                       .font(mvFont(face, 16, ui::TextStyle::body))
                       .foregroundStyle(ink)
                       .frame(36, 36)
                       .background(mark)
                       .frame({.maxWidth = ui::infinity, .minHeight = 38});
  ui::View cell = ui::Button(label, std::move(pick))
                      .buttonStyle([](const ui::ButtonConfiguration& b) { return b.label; })
                      .disabled(!enabled)
                      .accessibilityLabel(R::dayLabel(system, day));
  return cell.accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                              : ui::AccessibilityTrait::none);
}

}  // namespace

ui::View MVCalendar::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<Date>> kMonth{"month"};
  auto paged = ctx.state(kMonth, std::nullopt);
  // Counts taps to trigger the haptic. Picking the chosen day again can leave the selection
  // unchanged, but the count still moves.
  static constexpr ui::StateKey<int> kPicks{"picks"};
  auto picks = ctx.state(kPicks, 0);
  const MVCalendarSystem& system = calendar;
  const Date shown = R::shownMonth(system, paged.get(), selection.get(), range);
  const Date previous = R::addingMonths(system, shown, -1);
  const Date next = R::addingMonths(system, shown, 1);

  ui::View title =
      ui::HStack({.spacing = 4},
                 {ui::Text(R::monthTitle(system, shown))
                      .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                      .accessibilityAddTraits(ui::AccessibilityTrait::header),
                  chevron("chevron.left", words.previousMonth, R::canPageBack(system, shown, range),
                          [paged, previous] { paged.set(previous); }),
                  chevron("chevron.right", words.nextMonth, R::canPageForward(system, shown, range),
                          [paged, next] { paged.set(next); })})
          .padding(ui::Edges::only(ui::Edge::leading), 4);

  std::vector<ui::View> initials;
  for (auto& symbol : R::weekdaySymbols(system))
    initials.push_back(ui::Text(std::move(symbol))
                           .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::body))
                           .foregroundStyle(MVColor::text3)
                           .frame({.maxWidth = ui::infinity}));
  // Hidden from assistive technologies because each day's spoken label already names its weekday.
  ui::View weekdays = ui::HStack({.spacing = 0}, std::move(initials))
                          .padding(ui::Edges::vertical(), 4)
                          .accessibilityHidden();

  std::vector<std::vector<ui::View>> rows;
  const auto all = R::cells(system, shown);
  // Starts a row at every seventh cell. Six blanks and 31 days make 37 cells: five full rows and a
  // sixth with two days, which is then filled up to seven.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i % 7 == 0) rows.emplace_back();
    if (!all[i]) {
      // Blanks have the height of a day cell and an equal share of the width, so day 1 lands under
      // its weekday.
      rows.back().push_back(
          ui::View(ui::Color::clear())
              .frame({.maxWidth = ui::infinity, .minHeight = 38, .maxHeight = 38}));
      continue;
    }
    const Date day = *all[i];
    const auto binding = selection;
    const MVDateRange bounds = range;
    // The closure holds copies, as it runs after this build has returned. It reads the binding at
    // the tap, so the time of day kept is the current one.
    rows.back().push_back(dayCell(*this, day, [binding, bounds, system, day, picks] {
      binding.set(R::pick(system, day, binding.get(), bounds));
      picks.set(picks.get() + 1);
    }));
  }
  // A short last row keeps the columns of the rows above (its fillers take no height).
  if (!rows.empty())
    while (rows.back().size() < 7)
      rows.back().push_back(
          ui::View(ui::Color::clear()).frame({.maxWidth = ui::infinity, .maxHeight = 0}));
  // Seven equal columns: each row shares the width among its seven flexible cells.
  std::vector<ui::View> rowViews;
  for (auto& row : rows) rowViews.push_back(ui::HStack({.spacing = 0}, std::move(row)));
  ui::View grid = ui::VStack({.spacing = 2}, std::move(rowViews));

  return ui::VStack({.spacing = 6}, {title, weekdays, grid})
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, picks.get()));
}

}  // namespace MarvaneDesign
