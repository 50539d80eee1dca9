#pragma once

// The desktop press-and-hold confirmation bar: a wide raised key that acts only once it has
// been held for `duration` seconds, with the pointer or with Space or Return. While held, a
// lighter band fills the face from the leading edge and the title changes; when the band is
// full the bar calls `onDone` once, gives a success haptic and stays pressed for two seconds
// before it resets.
//
//   MVWideHoldBar{.title = "Hold to log the urge", .line = "Hold for two seconds",
//                 .holdingTitle = "Keep holding", .actionLabel = "Log the urge",
//                 .tone = MVWideHoldBar::Tone::urge, .duration = 2, .onDone = logUrge}
//
// A duration that is no positive number is held to the shortest hold, and a vast one to the
// longest, so the timer always gets a time it can keep. Its timers are the view's tasks: a
// bar that leaves the screen during a hold or before its reset writes nothing afterwards.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideHoldBar {
  enum class Tone { urge, brand };

  std::string title{};
  std::string line{};  // a second line and the spoken hint; none when empty
  std::string holdingTitle{};
  std::string actionLabel{};
  Tone tone = Tone::brand;
  double duration = 2;                 // seconds
  std::optional<std::string> glyph{};  // a symbol before the title
  std::function<void()> onDone{};

  static constexpr double kShortestHold = 0.1;
  static constexpr double kLongestHold = 600;
  // The time a hold of `duration` lasts.
  static double holdSeconds(double duration);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
