#pragma once

// The row through which a date that holds protection is offered, chosen and shown. The
// screen formats the date and decides the row's state; a past row is faded and ignores taps.
//
//   MVLockDateRow{.title = "One week", .detail = "Until 24 May",
//                 .state = MVLockDateRow::State::idle, .chevron = true,
//                 .action = [&] { choose(week); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVLockDateRow {
  enum class State { idle, chosen, past };

  std::string title;
  std::optional<std::string> detail;
  State state = State::idle;
  bool chevron = false;  // only while idle
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
