#pragma once

// The still picture of a stage that stands in for the animated mascot where it cannot move
// (no runtime, a failed load, a cover).
//
//   EmberStandIn{.stage = EmberStage::blaze, .width = 120}

#include "agent/core/ember_stage.hpp"
#include "agent/screens/ember/ember_vocabulary.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

// The still picture of a stage, standing on the bottom of its space, `width` points wide.
struct EmberStandIn {
  EmberStage stage = EmberStage::flame;
  double width = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
