#pragma once

// The mascot's speech bubble over the trail. Today's row only publishes where the bubble goes;
// one layer over the whole trail draws it, above every row and never cut by the row that owns
// it. The first bubble in view order wins.
//
//   rows.modifier(mvTrailBubbleLayer())                        // once, around the rows
//   ui::Color::clear().frame(176, 0).modifier(publishTrailBubble(line))   // in today's row
//
// The bubble is 176 wide, always laid out left to right, its bottom edge centred on the top
// edge of the published box; a long line makes it grow upward. It comes with a fade and a grow
// from 85 % near its tail and leaves with a fade, in the kit's standard spring; with reduce
// motion it only fades.

#include <string>

#include "agent/ui/preferences.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailBubble {
  std::string line;
  ui::RectAnchor spot;
  friend bool operator==(const MVTrailBubble&, const MVTrailBubble&) = default;

  // The value gathered up the tree: the first published bubble, or none.
  struct Key {
    using Value = std::optional<MVTrailBubble>;
    static Value defaultValue() { return std::nullopt; }
    static void reduce(Value& value, const Value& next) {
      if (!value) value = next;
    }
  };

  static constexpr double width = 176;
};

// Publishes a bubble saying `line` at the bounds of the view it modifies.
ui::ViewModifier publishTrailBubble(std::string line);

// Draws the published bubble over the modified view, clipped to it, taking no touches.
ui::ViewModifier mvTrailBubbleLayer();

}  // namespace MarvaneTrail
