#pragma once

// The flat cards' button style: the label on a filled rounded card with a 1.5-point rim
// inside its edge, dimmed to 0.85 while pressed; where asked, the rim lights lilac while the
// pointer is over the card.
//
//   ui::Button(label, pick).buttonStyle(MVFlatCardPress{.face = MVColor::surface,
//                                                       .rim = MVColor::line,
//                                                       .lightsUnderPointer = true,
//                                                       .radius = 16})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVFlatCardPress {
  ui::Color face;
  ui::Color rim;
  bool lightsUnderPointer = false;
  double radius = 16;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// The card the style draws for one press state; it keeps whether the pointer is over it.
struct MVFlatCardBody {
  ui::View label;
  bool pressed = false;
  MVFlatCardPress style;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
