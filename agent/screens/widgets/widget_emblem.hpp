#pragma once

// The little picture of a widget kind on the widgets page's tiles: the mascot on lilac, a day
// card, a sun over hills, a timer, and the SOS letters, on a 56-unit square scaled to the
// emblem's side, clipped to its rounded corners. Decorative: it says nothing to assistive
// technology.
//
//   MVWidgetEmblem{.kind = WidgetKind::world, .stage = EmberStage::glow}

#include "agent/core/ember_stage.hpp"
#include "agent/core/widget_model.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetEmblem {
  MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;  // the mascot's, for ember

  static constexpr double kSide = 56;
  static constexpr double kRadius = 18;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
