#pragma once

// A text that counts the time since a moment, second by second, up to a day ("4:59",
// "1:05:09"), in the locale's digits. It sets no font or colour: the caller does.
//
//   MVLiveClock{.from = *model.dayStartedAt()}.font(...).foregroundStyle(...)

#include <cstdint>
#include <string>

#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"

namespace MarvaneWidgets {

struct MVLiveClock {
  platform::Date from;
  std::string locale;  // the user's locale for the digits; empty is the process's

  static constexpr double kSpan = 86'400;  // it stops a day after `from`
  // Whole seconds shown at `now`: 0 before `from`, at most a day.
  static std::int64_t shownSeconds(platform::Date from, platform::Date now);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
