#pragma once

// The little disc of a widget look in the look menu: sky over ground for the scene look, a lock
// for the discreet one (dark on the brand colour while chosen). Always 22 points.
//
//   MVLookSwatch{.look = WidgetLook::discreet, .on = true}

#include "agent/core/widget_model.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVLookSwatch {
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  bool on = false;

  static constexpr double kSide = 22;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
