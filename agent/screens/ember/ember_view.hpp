#pragma once

// The animated mascot Duvaz, and the still picture that stands in for it.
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

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/media/bitmap.hpp"
#include "agent/screens/ember/ember_vocabulary.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

class EmberRuntime;

// While `covered` is set every mascot not in the room pauses. The program makes one and
// hands it down (emberRest); nothing in the agent sets it.
class EmberRest : public ui::Observable {
 public:
  bool covered() const { return covered_; }
  void setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    notifyChanged();
  }

 private:
  bool covered_ = false;
};

// The stage pictures ("EmberStage0" to "EmberStage8") and the splash by name; nothing when
// a picture is missing or does not decode.
using EmberPictures = std::function<MarvaneMedia::SharedBitmap(const std::string& name)>;

// The environment keys through which the program hands its one runtime, rest flag and
// pictures to every mascot view.
struct emberRuntime {
  using Value = std::shared_ptr<EmberRuntime>;
  static Value defaultValue() { return nullptr; }
};
struct emberRest {
  using Value = std::shared_ptr<EmberRest>;
  static Value defaultValue() { return nullptr; }
};
struct emberPictures {
  using Value = EmberPictures;
  static Value defaultValue() { return {}; }
};

// Whether a mascot's animation stands still: under reduce motion, when still, when not in
// front, and while covered unless in the room.
bool emberPaused(bool reduceMotion, bool still, bool inFront, bool covered, bool inRoom);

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

// The still picture of a stage, standing on the bottom of its space, `width` points wide.
struct EmberStandIn {
  EmberStage stage = EmberStage::flame;
  double width = 0;

  ui::View body(ui::Context& ctx) const;
};

// The stage's picture "EmberStage<N>", resizable, fitted inside its frame, hidden from
// accessibility.
struct MVEmberStill {
  EmberStage stage = EmberStage::flame;

  ui::View body(ui::Context& ctx) const;
};

// The pictures in a folder (the mascot's resource bundle), each decoded once on first use.
EmberPictures picturesIn(std::filesystem::path folder);

}  // namespace MarvaneEmber
