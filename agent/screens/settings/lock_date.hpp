#pragma once

// The lock that holds protection until a date: the row through which such a date is
// offered, chosen and shown, and the large figure of how much of the lock is left.
//
//   MVLockDateRow{.title = "One week", .detail = "Until 24 May", .state =
//   MVLockDateRow::State::idle,
//                 .chevron = true, .action = [&] { choose(week); }}
//   MVLockCountdown{.value = "6", .unit = "days"}
//
// The screen formats the date and the figure and decides the row's state; a past row is
// faded and ignores taps.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVLockDateRow {
  enum class State { idle, chosen, past };

  std::string title;
  std::optional<std::string> detail;
  State state = State::idle;
  bool chevron = false;  // only while idle
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

struct MVLockCountdown {
  std::string value;
  std::string unit;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
