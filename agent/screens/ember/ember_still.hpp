#pragma once

// A stage's still picture from the mascot's bundle, fitted inside its frame.
//
//   MVEmberStill{.stage = EmberStage::spark}.frame(64, 64)

#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/screens/ember/ember_vocabulary.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

// The stage's picture "EmberStage<N>", resizable, fitted inside its frame, hidden from
// accessibility.
struct MVEmberStill {
  EmberStage stage = EmberStage::flame;

  ui::View body(ui::Context& ctx) const;
};

// Any picture of the mascot's bundle by its name ("EmberWave", "EmberSleepy3"), drawn the same
// way: the still of a widget's mood is this too.
ui::View emberPicture(ui::Context& ctx, const std::string& name);

}  // namespace MarvaneEmber
