#pragma once

// A time of day edited as two numbers, hour and minute, in the locale's clock: 12 or 24
// hours, its separator, its day-period words before or after (platform/text's ClockStyle):
//
//   ui::TimeField(bedtime.binding(), {.clock = formats.clock(locale), .label = "Bedtime"})
//
// The hour, the minute and (on a 12-hour clock) the day period are parts of their own that
// take focus; the up and down arrows step the focused part (the hour round the day, the
// minute round the hour, without carrying into the hour), typed digits enter it (a second
// digit joins the first while the number still fits), and "a"/"p" or an arrow flip the day
// period. No date is involved: a local time a clock change skips keeps its minute.

#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"
#include "platform/text/clock_style.hpp"

namespace ui {

struct HourMinute {
  int hour = 0;  // 0-23
  int minute = 0;
  friend bool operator==(const HourMinute&, const HourMinute&) = default;
};

struct TimeFieldOptions {
  platform::text::ClockStyle clock{};
  std::string label{};
};

View TimeField(Binding<HourMinute> time, TimeFieldOptions options = {});

// The rules of the parts, pure: an arrow's step, and a typed digit after what was typed
// before (`typed`, or -1 for nothing) on a clock of 12 or 24 hours.
enum class TimePart { hour, minute, period };
HourMinute steppedTime(HourMinute time, TimePart part, int by);
// The value a part takes for a digit typed after `typed`, and what is typed now.
struct TypedPart {
  HourMinute time;
  int typed;
};
TypedPart typedTime(HourMinute time, TimePart part, int typed, int digit, bool twelveHour);

}  // namespace ui
