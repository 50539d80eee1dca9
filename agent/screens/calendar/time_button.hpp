#pragma once

// The desktop control for one time of day: a small bordered button showing the caller's text
// and a chevron; a click opens the time picker below it (time_picker.hpp), whose every pick
// goes at once to `onChange` as a minute of the day. The button keeps no time of its own: the
// caller stores the minute, formats the text and passes both back in.
//
//   MVWideTimeButton(1320, "22:00", "Bedtime, 22:00",
//                    {.title = "Bedtime", .done = "Done", .hour = "Hour",
//                     .minutes = "Minutes", .period = "AM or PM"},
//                    formatters.clock(locale), [model](int m) { model->setBedtime(m); })
//
// The clock (12 or 24 hours, its day-period words, its digits) comes from the caller, who
// reads it for the user's locale.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"
#include "platform/text/clock_style.hpp"

namespace MarvaneCalendar {

struct MVWideTimeButton {
  struct Words {
    std::string title;    // the picker's heading and its time field's label
    std::string done;     // the button that closes the picker
    std::string hour;     // the group of hour cells
    std::string minutes;  // the group of minute cells
    std::string period;   // the group of AM and PM
  };

  int minute = 0;  // 0 to 1439
  std::string text;
  std::string label;
  Words words;
  platform::text::ClockStyle clock;
  std::function<void(int)> onChange;

  // `minute` wrapped into the day: −30 becomes 1410, 1500 becomes 60.
  MVWideTimeButton(std::int64_t minute, std::string text, std::string label, Words words,
                   platform::text::ClockStyle clock, std::function<void(int)> onChange);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
