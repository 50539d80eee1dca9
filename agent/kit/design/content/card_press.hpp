#pragma once

// The press style of tappable cards: the label across the whole width on a raised face that
// sinks onto its lip while pressed, the whole rounded card taking the press.
//
//   ui::Button(courseCard, open).buttonStyle(MVCardPress{})            // radius 24
//   ui::Button(shelf, openShelf).buttonStyle(MVCardPress{.radius = 20})
//
// The face is the surface colour with a 2-point border, on a 4-point lip in the line colour;
// 4 points are kept free below for the lip. A press eases down in 0.09 s and back in 0.13 s
// and ticks once as it begins.

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCardPress {
  double radius = 24;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
