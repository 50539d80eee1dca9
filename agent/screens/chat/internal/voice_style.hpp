#pragma once

// What the voice note's pieces share: the bubble's curve, the press that shows nothing, the
// disc's symbol, and whether a text size is one of the reader's accessibility sizes.

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/voice_look.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat::internal {

// The bubble's timing curve, control points (0.2, 0) and (0, 1).
inline ui::Animation voiceCurve(double seconds) {
  return ui::Animation::timingCurve(0.2, 0, 0, 1, seconds);
}

// The chat's spring: mass 1, stiffness 400, damping 31.2, as response and damping fraction
// (2π / √400 and 31.2 / (2 √400)).
inline ui::Animation voiceSpring() { return ui::Animation::spring(0.3141592653589793, 0.78); }

// A button whose label is drawn as it is: no pressed look.
inline ui::View voicePlainPress(const ui::ButtonConfiguration& c) { return c.label; }

// The chat's haptics with the host's feedback device, captured when a view is built for the
// actions it hands out.
struct VoiceFeel {
  MarvaneDesign::MVChatHaptics haptics;
  ui::HapticPlayer* device = nullptr;
  void play(MarvaneDesign::MVHaptic kind) const { haptics.play(kind, device); }
};

// The disc's symbol: a loading note shows the pause it will take.
inline const char* voiceDiscSymbol(MVVoiceLook::Disc disc) {
  switch (disc) {
    case MVVoiceLook::Disc::play:
      return "play.fill";
    case MVVoiceLook::Disc::pause:
    case MVVoiceLook::Disc::loading:
      return "pause.fill";
    case MVVoiceLook::Disc::retry:
      return "arrow.clockwise";
  }
  return "play.fill";
}

inline bool isAccessibilitySize(double textScale) {
  return textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
}

}  // namespace MarvaneChat::internal
