#include "agent/kit/chat/chat_haptics.hpp"

namespace MarvaneDesign {

void MVChatHaptics::play(MVHaptic kind, ui::HapticPlayer* device) const {
  if (recorder) recorder(kind);
  switch (kind) {
    case MVHaptic::confirm:
    case MVHaptic::tick:
    case MVHaptic::controlTap:
    case MVHaptic::commit:
    case MVHaptic::settle:
    case MVHaptic::scrubTick:
      // The desktop's feedback devices have one plain pattern, the selection tick.
      if (device != nullptr) device->play(ui::HapticFeedback::selection);
      break;
    default:
      break;
  }
}

const MVChatHaptics& MVChatHaptics::of(const ui::EnvironmentValues& env) {
  static const MVChatHaptics plain;  // no recorder: immutable, shared by every reader
  const auto installed = env.get<mvChatHaptics>();
  return installed ? *installed : plain;
}

}  // namespace MarvaneDesign
