/*
 * Builds the tile around a button's label in layers, from the face outwards, with one depth value
 * steering the sink, the lip and the space below.
 */
#include "agent/kit/design/controls/tile_style.hpp"

#include <cmath>

#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {

ui::View MVTileStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  const ui::Shape shape = ui::RoundedRectangle(radius);
  const bool pressed = configuration.isPressed;
  const double d = lip && std::isfinite(depth) && depth > 0 ? depth : 0;
  ui::View tile =
      configuration.label.background(ui::fill(shape, face).accessibilityIdentifier("tile.face"));
  if (border)
    tile = tile.overlay(ui::strokeBorder(shape, *border, 2).accessibilityIdentifier("tile.border"));
  // The border is laid on before this offset and so moves with the face; the lip is added after it
  // and stays put.
  tile = tile.offset(0, pressed ? d : 0);
  if (lip)
    tile = tile.background(ui::fill(shape, *lip).offset(0, d).accessibilityIdentifier("tile.lip"),
                           ui::Alignment::top());
  // Reserved whether pressed or not, so neighbours never shift: 60 points of face and 4 of depth
  // take 64.
  return tile.padding(ui::Edges::only(ui::Edge::bottom), d)
      .contentShape(ui::Rectangle())
      .animation(pressed ? MVMotion::press : MVMotion::release, pressed);
}

}  // namespace MarvaneDesign
