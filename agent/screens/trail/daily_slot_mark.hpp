#pragma once

// One slot of the daily strip as a round mark: done, next, open or later, with the slot's icon;
// a done slot is a coin in the coin look, and carries a check badge at its lower outer corner.
//
//   MVDailySlotMark{.icon = MVChallengeIcon::sun, .state = MVDailySlot::State::next}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVDailySlot {
  enum class State { done, next, open, later };

  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;
  State state = State::later;
  std::string description;                   // the slot's words in the strip's spoken label
  std::function<void()> action{};            // a tap target of its own over the mark
  std::optional<std::string> actionLabel{};  // the named accessibility action's name
};

struct MVDailySlotMark {
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;
  MVDailySlot::State state = MVDailySlot::State::later;
  bool coin = false;  // a done slot is a coin

  static constexpr double side = 30;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
