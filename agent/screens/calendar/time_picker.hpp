#pragma once

// The time button's popover: the picker's heading with a time field, the day half on a
// 12-hour clock, a grid of hours, the four quarter hours and Done. Each pick reports its
// minute of the day at once; the popover stays open until Done, Return or a click elsewhere.
// The time field edits the hour and the minute as numbers (no date between them), so a day
// whose clock skips an hour never writes back a minute the user did not pick.

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/calendar/time_button.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideTimePicker {
  int minute = 0;
  std::string text{};  // carried along, not shown
  MVWideTimeButton::Words words{};
  platform::text::ClockStyle clock{};
  std::function<void(int)> onChange{};
  std::function<void()> close{};

  ui::View body(ui::Context& ctx) const;

  // What each cell reports for a picker showing `minute`.
  static int withHour(int minute, int hour);      // the hour changes, the minutes stay
  static int withMinutes(int minute, int value);  // the hour stays
  static int morning(int minute);                 // AM
  static int afternoon(int minute);               // PM
  // The hours the grid offers: the whole day, or on a 12-hour clock the half holding `minute`.
  static std::vector<int> hours(int minute, bool twelveHour);
};

}  // namespace MarvaneCalendar
