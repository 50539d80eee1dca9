#pragma once

// What the voice note's pieces share: the bubble's curve, the press that shows nothing, and
// whether a text size is one of the reader's accessibility sizes.

#include "agent/kit/chat/chat_haptics.hpp"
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

inline bool isAccessibilitySize(double textScale) {
  return textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
}

}  // namespace MarvaneChat::internal
