#pragma once

// The round node of a day path: the state of one day (done, the next one, open, later, gold,
// golden) drawn as a 32-point circle with its icon. Hidden from assistive technologies.
//
//   MVWideDayNode{.state = MVWideDayNodeState::next, .icon =
//   MarvaneDesign::MVChallengeIcon::sprout}

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

enum class MVWideDayNodeState { done, next, open, later, gold, golden };

namespace MVWideDayPathMetrics {
inline constexpr double stepMinHeight = 52;
inline constexpr double nodeSize = 32;
inline constexpr double stepSpacing = 14;
inline constexpr double keySize = 30;
}  // namespace MVWideDayPathMetrics

struct MVWideDayNode {
  MVWideDayNodeState state = MVWideDayNodeState::open;
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;  // next, open, later

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
