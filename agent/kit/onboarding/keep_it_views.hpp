#pragma once

// The views of the moments in which a streak is kept: a timed container that hands its content
// the milliseconds since it appeared and then the far end, the mascot while a streak is being
// saved, and a modifier that plays one haptic cue when its view comes on screen.
//
//   MVMoment(1400, false, [](double t) { return scene(t); })
//   MVSaveStreakEmber{MVKeepItMotion::Phase::saved, since, true, 0, ember}
//   content.modifier(mvOneCue(MVRumblePatterns::emberBeat(), MVHaptic::confirm, true))

#include <functional>
#include <optional>

#include "agent/kit/design/tokens/haptics.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/keep_it_motion.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// Runs for `until` ms, then shows its content at MVTime::settled; `settled`, reduce motion or
// a length that is not a finite number show the far end at once.
struct MVMoment {
  double until = 0;
  bool settled = false;
  std::function<ui::View(double)> content;

  ui::View body(ui::Context& ctx) const;
};

// The mascot through the phases of a save; `since` is when the phase began (seconds on the
// interface layer's clock).
struct MVSaveStreakEmber {
  MVKeepItMotion::Phase phase = MVKeepItMotion::Phase::idle;
  double since = 0;
  bool wasBusy = false;
  int cue = 0;
  std::function<ui::View(const stories::MVEmberLook&)> ember;

  ui::View body(ui::Context& ctx) const;
};

// Plays `rumble` when the view comes on screen (or `still`, the system haptic, under reduce
// motion), once each time; stops the rumble when it leaves.
ui::ViewModifier mvOneCue(std::optional<MVRumble> rumble, std::optional<MVHaptic> still, bool play);

}  // namespace MarvaneDesign
