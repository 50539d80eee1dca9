#pragma once

// The urge room's start control: a round violet button in a gold ring. Nothing starts on a
// tap: a press held for 1.5 seconds fills the ring and then runs `onDone`, once for the life
// of the control; a press let go early, or one that drifts more than 60 points, empties the
// ring again. Assistive technologies get one default action that starts at once.
//
//   MVHoldToStart{.size = 220, .label = hold, .holdingLabel = keepHolding,
//                 .startingLabel = starting, .actionLabel = startNow,
//                 .onDone = [&] { room.start(); }}
//
// The fill, the press and the completion are the control's own state: a new control (a new
// identity) starts at rest.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVHoldToStart {
  // How long a press must last, and how far it may drift, to start.
  static constexpr double kHoldSeconds = 1.5;
  static constexpr double kMaxDrift = 60;

  double size = 220;            // the side of the square control
  std::string label{};          // on the button at rest
  std::string holdingLabel{};   // while a press is held
  std::string startingLabel{};  // once the hold has completed
  std::string actionLabel{};    // what assistive technologies call the control
  std::function<void()> onDone{};

  // The label's size before the text-size setting: smaller on a small control.
  static double labelSize(double size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
