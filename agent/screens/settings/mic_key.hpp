#pragma once

// The round microphone key of the morning screens, whose ring pulses with the sound level
// while listening. Listening and the level are the caller's.
//
//   MVMicKey{.listening = on, .level = level, .label = "Listen", .action = toggle}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVMicKey {
  bool listening = false;
  double level = 0;  // 0 to 1; higher counts as 1
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;

  // How much the ring behind a listening key is scaled.
  static double ringScale(double level, bool reduceMotion);
};

}  // namespace MarvaneSettings
