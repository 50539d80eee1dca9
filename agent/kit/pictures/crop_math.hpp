#pragma once

// How a photo sits behind the round crop window, and the pure geometry that keeps it valid:
// every editing step (drag, zoom about a point, quarter turn, the zoom slider) returns the
// nearest placement at which the turned picture still covers the whole window.
//
//   Placement p{.zoom = 1, .x = 0, .y = 0, .turns = 0};
//   p = CropMath::drag(p, 30.0 / circle, 0, {4000, 3000});      // a 30-point drag right
//   p = CropMath::turn(p, {4000, 3000});
//   CropBox box = CropMath::box(p, {4000, 3000});                // fractions of the turned picture
//
// Sizes are the picture's width and height in any unit; offsets are in window sides from the
// window's centre, x to the right and y down. Numbers that are none (NaN, ±∞) never pass
// through: a zoom becomes 1, an offset 0, and an empty picture centred with a full box.

#include "agent/ui/geometry.hpp"

namespace MarvaneDesign {

struct Placement {
  double zoom = 1;  // 1: the turned picture's shorter side spans the window; 1 ... 5
  double x = 0;
  double y = 0;
  int turns = 0;  // quarter turns clockwise; 0 ... 3
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The crop in fractions of the turned picture's width and height.
struct CropBox {
  int turns = 0;
  double left = 0;
  double top = 0;
  double width = 1;
  double height = 1;
  friend bool operator==(const CropBox&, const CropBox&) = default;
};

namespace CropMath {

inline constexpr double maxZoom = 5;

ui::Size turnedSize(int turns, ui::Size size);
Placement clamp(const Placement& p, ui::Size image);
Placement drag(const Placement& p, double dx, double dy, ui::Size image);
// Zoomed to `zoom` with the anchor (window sides from the window's centre) kept still.
Placement zoomAbout(const Placement& p, double zoom, ui::Point anchor, ui::Size image);
// A quarter turn clockwise: the part of the picture in the window stays there.
Placement turn(const Placement& p, ui::Size image);
// The zoom slider is logarithmic: 0 at zoom 1, 1 at zoom 5, its middle at √5.
double sliderPosition(double zoom);
Placement zoomToSlider(const Placement& p, double position, ui::Size image);
CropBox box(const Placement& p, ui::Size image);
// How much the picture is scaled when the window's side is `side`.
double drawScale(const Placement& p, ui::Size image, double side);

}  // namespace CropMath

}  // namespace MarvaneDesign
