#pragma once

// The desktop card of one schedule in a list or grid: the caller's icon, the name with an
// optional tag and status mark, a line of explanation, the schedule's day bar and a footer
// with a text at each end. The whole card is one button; hovering tints it.
//
//   MVWideScheduleCard{.name = "School nights", .tag = "Weekdays", .line = "Rests 21:00 to 7:00",
//                      .mark = MVWideMark::on("On"), .bar = dayBar,
//                      .footLeading = "10 h rest", .footTrailing = "Mon to Fri",
//                      .action = [m] { m->open(0); }, .icon = ui::View(icon)}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/wide/wide_mark.hpp"
#include "agent/screens/calendar/day_bar.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

namespace MVWideScheduleCardMetrics {
inline constexpr double iconSize = 56;
inline constexpr double cornerRadius = 18;
inline constexpr double barHeight = 10;
inline constexpr double minWidth = 400;
inline constexpr double spacing = 16;
}  // namespace MVWideScheduleCardMetrics

struct MVWideScheduleCard {
  std::string name{};
  std::optional<std::string> tag{};
  std::string line{};
  std::optional<MarvaneDesign::MVWideMark> mark{};
  bool fades = false;  // dims the icon
  MVWideDayBar bar{};
  std::string footLeading{};
  std::string footTrailing{};
  std::function<void()> action{};
  ui::View icon{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
