#pragma once

// The desktop layout's small streak capsule: the stage's flame (or a plain flame), the
// caller's time view, a divider and up to seven dots for the days of the week, all one button
// that opens the streak; an optional round reset button at its end. The border lights while
// the pointer is over it and turns gold on the eve of a new stage.
//
//   MVWideStreakPill{.stage = EmberStage::glow, .week = days, .eve = false,
//                    .help = "Your streak", .label = "Streak, 12 days",
//                    .onOpen = [m] { m->openStreak(); },
//                    .reset = MVWideStreakPill::Reset{"Start over", [m] { m->reset(); }},
//                    .time = ui::Text("12 days")}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/sheets/signature.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideStreakPill {
  struct Reset {
    std::string title;  // its tooltip and spoken name
    std::function<void()> action;
  };

  std::optional<MarvaneCore::EmberStage> stage{};
  std::vector<MarvaneDesign::MVWeekStrip::Day> week{};  // the first seven are drawn
  bool eve = false;                                     // the border turns gold
  std::optional<std::string> help{};
  std::string label{};
  std::function<void()> onOpen{};
  std::optional<Reset> reset{};
  ui::View time{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
