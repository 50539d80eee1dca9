#pragma once

// The small line drawings of the faces and live surfaces: a hand holding a heart (the SOS
// mark), three curled strokes of wind and a leaf, on a grid of 24 units centred in the frame
// (one unit is the frame's shorter side over 24). The interface layer has no way to turn a
// stroke into the outline a fill would paint, so the glyph is drawn as its lines stroked 2.4
// units wide with round ends, in its colour: the same picture.
//
//   MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::leaf, .color = MVColor::leafInk}.frame(28, 28)

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetGlyph {
  enum class Kind { handHeart, wind, leaf };

  Kind kind = Kind::leaf;
  ui::Color color = ui::Color::white();

  static constexpr double kGrid = 24;
  static constexpr double kLineWidth = 2.4;  // in grid units

  // The glyph's lines in `rect` (empty when the rectangle is).
  static ui::Path path(Kind kind, const ui::Rect& rect);
  // How they are stroked there.
  static ui::StrokeStyle stroke(const ui::Rect& rect);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
