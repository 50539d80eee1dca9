#pragma once

// The urge room's score card: how many urges were beaten, with a green "+1" that pops in just
// after the card shows, and how long the user has been growing, worded by the caller. Either
// number may be missing; with neither the card shows nothing.
//
//   MVWideCountCard{.beaten = 3, .day = 12, .beatenLabel = "Urges beaten",
//                   .dayLabel = [&](int d) { return days(d); }, .growing = "Growing for"}
//
// The pop waits on the view's own task: a card that leaves the screen first pops nothing.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideCountCard {
  std::optional<int> beaten{};
  std::optional<int> day{};
  std::string beatenLabel{};
  std::function<std::string(int)> dayLabel{};
  std::string growing{};

  static constexpr double kPopDelay = 0.6;  // seconds after the card shows

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
