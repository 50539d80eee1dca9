#pragma once

// The locales views write in, as environment values: the user's locale and time zone
// (numbers, dates and times of day), and the locale of the language the app is shown in
// (its words and their letter case). A locale is a BCP 47 tag and a zone an IANA
// identifier; empty is the process's own. The program's entry sets them once; a view that
// shows something in another language sets its own for the views inside.
//
//   view.environment<ui::UserLocaleKey>("de-DE").environment<ui::TimeZoneKey>("Europe/Berlin")
//   formats.shortTime(now, env.get<ui::UserLocaleKey>(), env.get<ui::TimeZoneKey>());

#include <string>

namespace ui {

struct UserLocaleKey {
  using Value = std::string;
  static Value defaultValue() { return {}; }
};
struct TimeZoneKey {
  using Value = std::string;
  static Value defaultValue() { return {}; }
};
struct AppLocaleKey {
  using Value = std::string;
  static Value defaultValue() { return {}; }
};

}  // namespace ui
