#pragma once

// The urge room's score: on the night card, the urges beaten with a "+1" badge that pops in a
// moment after the card appears, and the day count with a flame and a line under it. Either
// side may be left out; with both left out the card takes no space at all.
//
//   MVCountCard{.beaten = 12, .day = 9, .beatenLabel = "URGES BEATEN",
//               .dayLabel = [&](int d) { return dayWords(d); }, .growing = "Duvaz is growing"}
//
// The badge's pop is the card's own state: it pops once for the life of the card and stays.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVCountCard {
  // How long after the card appears the badge pops.
  static constexpr double kPopDelay = 0.6;

  std::optional<int> beaten{};
  std::optional<int> day{};
  std::string beatenLabel{};
  std::function<std::string(int)> dayLabel{};  // called once a build, only with a day
  std::string growing{};                       // wraps

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
