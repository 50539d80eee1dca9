#pragma once

// The chat's feedback: a kit haptic kind handed to the recorder (when one is installed) and
// then played on the view host's feedback device.
//
//   // in a button's action, with the device captured from the view's context:
//   MVChatHaptics::of(env).play(MVHaptic::controlTap, haptics);
//
// The program's entry puts one MVChatHaptics in the environment (mvChatHaptics); without one
// the kinds still play, unrecorded.

#include <functional>
#include <memory>

#include "agent/kit/design/tokens/haptics.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/recorders.hpp"

namespace MarvaneDesign {

class MVChatHaptics {
 public:
  // Told every kind played, before it plays.
  std::function<void(MVHaptic)> recorder;

  // The kinds confirm, tick, controlTap, commit, settle and scrubTick play the device's
  // plain feedback at once; the others are only recorded.
  void play(MVHaptic kind, ui::HapticPlayer* device) const;

  static const MVChatHaptics& of(const ui::EnvironmentValues& env);
};

struct mvChatHaptics {
  using Value = std::shared_ptr<const MVChatHaptics>;
  static Value defaultValue() { return nullptr; }
};

}  // namespace MarvaneDesign
