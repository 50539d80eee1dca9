#pragma once

// The face and press of the thread views' tappable cards: the surface within a 1-point line,
// and a wash over it while pressed that comes in over 0.12 seconds and leaves over 0.2, with
// a selection tick as the press begins (never as it ends).
//
//   ui::Button(card, open).buttonStyle(MVThreadCardPress{.radius = 16})
//   mvThreadCardFace(card, {.pressed = false, .radius = 18})   // a card that does not act

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadCardFace {
  bool pressed = false;
  double radius = 16;
};
ui::View mvThreadCardFace(ui::View content, MVThreadCardFace face);

// A button style: the label fills its width on the card face; only the rounded shape takes
// taps.
struct MVThreadCardPress {
  double radius = 16;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
