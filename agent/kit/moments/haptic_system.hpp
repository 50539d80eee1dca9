#pragma once

// The haptic system the kit's pages play their rumbles on, handed down the view tree. By
// default the machine's own (a desktop's has no haptic hardware, so pages stay silent); tests
// hand down a recording one.
//
//   page.environment<mvHaptics>(std::make_shared<platform::haptics::RecordingHapticSystem>(now))

#include <memory>

#include "platform/haptics/haptics.hpp"

namespace MarvaneDesign {

// The desktop's haptic system, made once.
std::shared_ptr<platform::haptics::HapticSystem> desktopHaptics();

struct mvHaptics {
  using Value = std::shared_ptr<platform::haptics::HapticSystem>;
  static Value defaultValue() { return desktopHaptics(); }
};

}  // namespace MarvaneDesign
