#pragma once

// The raised-lip press over any shape, without a border, that ticks as the press begins: the
// reading stop's capsule, the trail's back button.
//
//   ui::Button(glyph, back).buttonStyle(LipPressShape{.shape = ui::Capsule(),
//                                                     .face = MVColor::brand, .lip = lip,
//                                                     .depth = 4})

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct LipPressShape {
  ui::Shape shape;
  ui::Color face;
  ui::Color lip;
  double depth = 4;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneTrail
