/*
 * Shows a time as separately focusable hour, minute and, on a twelve-hour clock, period parts, and
 * edits it from the keyboard. Each key press reads the bound time, passes it through steppedTime
 * or typedTime and writes the result back. The time is held in 24-hour form throughout; the clock
 * style only decides how it is shown and how typed hours are read. Digits typed so far live in
 * view state, with -1 meaning that no entry is in progress.
 */
#include "agent/ui/time_field.hpp"

#include <memory>
#include <vector>

#include "agent/ui/keyboard.hpp"

namespace ui {

namespace {

const Color kTimeFieldFocus =
    Color::dynamic(Color::hex(0x007AFF, 0.25), Color::hex(0x0A84FF, 0.35));
const Color kTimeFieldEdge = Color::dynamic(Color::hex(0x000000, 0.2), Color::hex(0xFFFFFF, 0.2));

// C++ remainders take the sign of the dividend, hence the second step: -1 of 24 gives -1, then 23.
int wrapped(int value, int count) { return ((value % count) + count) % count; }

// What a part shows and how keys work it; `typed` is the digit entry in progress.
struct TimeFieldBody {
  Binding<HourMinute> time;
  TimeFieldOptions options;

  View part(Context& ctx, TimePart which, std::string shown) const {
    static constexpr StateKey<bool> kHourFocus{"hour.focus"}, kMinuteFocus{"minute.focus"},
        kPeriodFocus{"period.focus"};
    static constexpr StateKey<int> kHourTyped{"hour.typed"}, kMinuteTyped{"minute.typed"};
    const auto& focusKey = which == TimePart::hour     ? kHourFocus
                           : which == TimePart::minute ? kMinuteFocus
                                                       : kPeriodFocus;
    auto focus = ctx.state(focusKey, false);
    // The period takes no digits and shares the hour's entry, so an arrow key on it ends an hour
    // entry too.
    auto typed = ctx.state(which == TimePart::minute ? kMinuteTyped : kHourTyped, -1);
    const bool twelve = options.clock.twelveHour;
    const char* id = which == TimePart::hour     ? "time.hour"
                     : which == TimePart::minute ? "time.minute"
                                                 : "time.period";
    return Text(std::move(shown))
        .monospacedDigit()
        .padding(EdgeInsets{1, 2, 1, 2})
        .background(fill(RoundedRectangle(3), focus.get() ? kTimeFieldFocus : Color::clear()))
        .accessibilityIdentifier(id)
        .modifier(focused(focus.binding()))
        .modifier(focusable())
        .modifier(onKeyPress([t = time, which, typed, twelve](const KeyPress& k) {
          // Combinations with command or option are left alone before any part looks at the key.
          if (k.command || k.option) return false;
          const HourMinute now = t.get();
          if (k.key == "ArrowUp" || k.key == "ArrowDown") {
            // Stepping ends the digit entry, so the next digit starts a new number instead of
            // joining the old one.
            typed.set(-1);
            t.set(steppedTime(now, which, k.key == "ArrowUp" ? 1 : -1));
            return true;
          }
          if (which == TimePart::period) {
            const bool toPm = k.key == "p" || k.key == "P", toAm = k.key == "a" || k.key == "A";
            if (!toPm && !toAm) return false;
            // Steps only when the time is in the other half of the day; pressing P at 15:00
            // changes nothing.
            if ((now.hour >= 12) != toPm) t.set(steppedTime(now, which, 1));
            return true;
          }
          if (k.text.size() != 1 || k.text[0] < '0' || k.text[0] > '9') return false;
          // The entry goes in and comes back with the time, so typedTime itself keeps no state
          // between digits.
          const TypedPart next = typedTime(now, which, typed.get(), k.text[0] - '0', twelve);
          typed.set(next.typed);
          t.set(next.time);
          return true;
        }));
  }

  View body(Context& ctx) const {
    const HourMinute now = time.get();
    const platform::text::ClockStyle& clock = options.clock;
    std::vector<View> parts;
    // On a 24-hour clock the period part is never built, and the empty view is not added to the
    // row.
    View period = clock.twelveHour ? part(ctx, TimePart::period, clock.period(now.hour)) : View();
    if (clock.twelveHour && clock.periodFirst) parts.push_back(period);
    parts.push_back(part(ctx, TimePart::hour, clock.hour(now.hour)));
    parts.push_back(Text(clock.separator).accessibilityHidden(true));
    parts.push_back(part(ctx, TimePart::minute, clock.minute(now.minute)));
    if (clock.twelveHour && !clock.periodFirst) parts.push_back(period);
    // The whole time is given as one value on the container, in the same order as the parts on
    // screen.
    std::string spoken = clock.hour(now.hour) + clock.separator + clock.minute(now.minute);
    if (clock.twelveHour)
      spoken = clock.periodFirst ? clock.period(now.hour) + " " + spoken
                                 : spoken + " " + clock.period(now.hour);
    return HStack({.spacing = 2}, std::move(parts))
        .padding(EdgeInsets{3, 6, 3, 6})
        .background(strokeBorder(RoundedRectangle(6), kTimeFieldEdge, 1))
        .accessibilityElement(AccessibilityChildBehavior::contain)
        .accessibilityLabel(options.label)
        .accessibilityValue(spoken);
  }
};

}  // namespace

// Parts wrap without carrying: 10:59 stepped up by a minute is 10:00. Stepping the hour from 11 to
// 12 does cross into the afternoon. The period ignores `by`, as twelve hours either way lead to
// the same hour.
HourMinute steppedTime(HourMinute time, TimePart part, int by) {
  switch (part) {
    case TimePart::hour:
      time.hour = wrapped(time.hour + by, 24);
      break;
    case TimePart::minute:
      time.minute = wrapped(time.minute + by, 60);
      break;
    case TimePart::period:
      time.hour = wrapped(time.hour + 12, 24);
      break;
  }
  return time;
}

TypedPart typedTime(HourMinute time, TimePart part, int typed, int digit, bool twelveHour) {
  if (part == TimePart::period || digit < 0 || digit > 9) return {time, -1};
  const int most = part == TimePart::minute ? 59 : twelveHour ? 12 : 23;
  // A digit that would exceed the limit starts a new number: on a 24-hour clock, 2 then 5 gives
  // 25, above 23, so the hour becomes 5. For minutes, 4 stays open because 40 fits, while 7 closes
  // at once because 70 does not.
  int value = typed >= 0 ? typed * 10 + digit : digit;
  if (value > most) value = digit;
  // A further digit may still join while ten times the number fits.
  const int next = value * 10 <= most ? value : -1;
  if (part == TimePart::minute) {
    time.minute = value;
  } else if (!twelveHour) {
    time.hour = value;
  } else if (value > 0) {
    // Keeps the half of the day: 12 counts as 0 within it, so typing 12 gives hour 0 in the
    // morning and 12 in the afternoon. A typed 0 leaves the hour as it was but stays open, so 0
    // then 9 gives 9.
    time.hour = value % 12 + (time.hour >= 12 ? 12 : 0);
  }
  return {time, next};
}

View TimeField(Binding<HourMinute> time, TimeFieldOptions options) {
  return View(TimeFieldBody{std::move(time), std::move(options)});
}

}  // namespace ui
