#pragma once

// The haptic system of a Linux desktop. A desktop's pointing devices have no haptic actuator
// the way a trackpad's force-feedback motor does, so the hardware reports no haptics support
// and no engine is made: the kit's players take their own no-hardware branch and stay silent.
// (Force-feedback joysticks and wheels of the kernel's input layer are not touch feedback for
// a desktop page and are left alone.)

#include "platform/haptics/haptics.hpp"

namespace platform::haptics {

class DesktopHaptics final : public HapticSystem {
 public:
  Capabilities capabilitiesForHardware() const override { return {.supportsHaptics = false}; }
  std::shared_ptr<Engine> makeEngine() override { return nullptr; }
};

}  // namespace platform::haptics
