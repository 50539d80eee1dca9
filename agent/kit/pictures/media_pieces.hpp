#pragma once

// The small pieces every media bubble, album and tile is drawn with: the corner radii of
// media inside a chat bubble, the hairline edge around it, the press style that darkens it,
// and the dark pill of a duration or a message time over a bottom corner.
//
//   const auto corners = MVMediaCorners::inside(bubble, {.touchingTop = true});
//   ui::Button(picture, open).buttonStyle(MVMediaPressStyle{corners.shape()})
//   picture.clipShape(corners.shape()).overlay(MVMediaEdge{corners.shape()})
//       .overlay(ui::View(MVMediaCapsule{.text = "1:24"}).padding(6),
//       ui::Alignment::bottomLeading())

#include <optional>
#include <string>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMediaCorners {
  double topLeading = 14;
  double topTrailing = 14;
  double bottomLeading = 14;
  double bottomTrailing = 14;
  friend bool operator==(const MVMediaCorners&, const MVMediaCorners&) = default;

  static MVMediaCorners standard() { return {}; }

  struct Touching {
    bool touchingTop = false;     // nothing stands above the media inside the bubble
    bool touchingBottom = false;  // nothing stands below it
  };
  // A corner touching a bubble edge takes the bubble's radius less 4 (at least 2); the others
  // take 14.
  static MVMediaCorners inside(const ui::CornerRadii& bubble, Touching touching);

  ui::CornerRadii radii() const { return {topLeading, bottomLeading, bottomTrailing, topTrailing}; }
  ui::Shape shape() const;
};

// A one-device-pixel hairline along the inside of the shape, never hit by the pointer.
struct MVMediaEdge {
  ui::Shape shape;
  ui::View body(ui::Context& ctx) const;
  // The line's width at a display scale: 1 ÷ max(1, scale) points.
  static double lineWidth(double displayScale);
};

// Shows the label unchanged with the shape laid over it, dark while pressed.
struct MVMediaPressStyle {
  ui::Shape shape;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// A clock text in a dark glass pill, with a symbol before it or a small spinner after it.
struct MVMediaCapsule {
  std::string text;
  std::optional<std::string> glyph{};
  bool pending = false;
  ui::View body(ui::Context& ctx) const;
};

// A small spinner that turns for ever (the capsule's pending mark), `size` points square.
ui::View mvMediaSpinner(double size, ui::Color color);

}  // namespace MarvaneDesign
