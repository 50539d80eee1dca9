#pragma once

// The raised-lip look of the kit's tiles and cards: a face over a darker lip of the same
// shape, `depth` points lower, that the face sinks onto while pressed. LipShape draws it for
// any shape; LipPress is the button style that puts a rounded one behind a label:
//
//   ui::Button(label, pick).buttonStyle(LipPress{.face = MVColor::surface, .lip = MVColor::line,
//                                                .radius = 22, .border = MVColor::line,
//                                                .depth = 4, .ticks = false})
//   LipShape{.shape = ui::Circle(), .face = face, .lip = lip, .depth = 3, .pressed = down}

#include <optional>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The shape filled with `lip`, moved `depth` down; over it the shape filled with `face` and,
// with a border, its edge drawn `borderWidth` wide inside the shape. Face and border move
// `depth` down while `pressed`, onto the lip. It takes the space offered, as a shape does.
struct LipShape {
  ui::Shape shape;
  ui::Color face;
  ui::Color lip;
  std::optional<ui::Color> border{};
  double borderWidth = 2;
  double depth = 4;
  bool pressed = false;

  ui::View body(ui::Context& ctx) const;
};

// The button style: the label moved `depth` down while pressed, over a LipShape of a rounded
// rectangle of `radius` (or of `shape`, when given) with a border `borderWidth` wide; the press
// eases down in 0.09 s and back in 0.13 s, and a press gives a selection tick only when `ticks`.
struct LipPress {
  ui::Color face;
  ui::Color lip;
  double radius = 16;
  std::optional<ui::Color> border{};
  double depth = 4;
  bool ticks = false;
  std::optional<ui::Shape> shape{};
  double borderWidth = 2;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
