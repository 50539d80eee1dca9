#include "agent/kit/moments/haptic_system.hpp"

#include "platform/haptics/desktop_haptics.hpp"

namespace MarvaneDesign {

std::shared_ptr<platform::haptics::HapticSystem> desktopHaptics() {
  // Holds no state: every caller may share it.
  static const std::shared_ptr<platform::haptics::HapticSystem> system =
      std::make_shared<platform::haptics::DesktopHaptics>();
  return system;
}

}  // namespace MarvaneDesign
