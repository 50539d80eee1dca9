#pragma once

// The animated mascot Duvaz.
//
//   EmberView{.mood = EmberMood::proud, .stage = EmberStage::blaze, .jumps = taps}
//       .frame(120, 125)
//   // a cover: drawn, never moving
//   EmberView{.stage = stage, .still = true}
//
// The view loads its own drawing from the program's EmberRuntime (the environment's
// emberRuntime) each time it comes on screen, keeps the animation's numbers in step with
// its inputs, fires "hello" and "wave" when their counters change and "jump" when `jumps`
// grows, and pauses while reduce motion is on, while `still`, while not in front, and while
// the program's EmberRest says covered (unless `inRoom`). Without a runtime, or when the
// load fails, it shows the stand-in picture (with `standIn`) or nothing, at its size.

#include "agent/core/ember_stage.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_vocabulary.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

// Whether a mascot's animation stands still: under reduce motion, when still, when not in
// front, and while covered unless in the room.
struct EmberPauseInputs {
  bool reduceMotion = false;
  bool still = false;
  bool inFront = true;
  bool covered = false;
  bool inRoom = false;
};
bool emberPaused(const EmberPauseInputs& in);

struct EmberView {
  EmberMood mood = EmberMood::happy;
  EmberStage stage = EmberStage::flame;
  EmberPose pose = EmberPose::idle;
  EmberWear wear = EmberWear::none;
  bool still = false;
  int jumps = 0;
  int waves = 0;
  int hellos = 0;
  bool inRoom = false;
  bool standIn = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
