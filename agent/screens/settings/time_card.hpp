#pragma once

// The bedtime or wake card of a sleep settings page: its symbol, title and time. A locked
// card shows a lock, reads as a plain label and ignores taps.
//
//   MVTimeCard{.end = MVTimeCard::End::bedtime, .title = "Bedtime", .time = "22:30",
//              .locked = false, .action = editBedtime}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVTimeCard {
  enum class End { bedtime, wake };

  End end = End::bedtime;
  std::string title;
  std::string time;
  bool locked = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
