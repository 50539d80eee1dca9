/*
 * Builds a picker tile as a button over a flame cell and a dot. It keeps no selection of its own:
 * a tap runs the action, and the selected value the owner passes next drives the ring, the tick
 * and the spoken trait together.
 */
#include "agent/screens/trail/chapter_tile.hpp"

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kTileRadius = 12;

ui::View flameCell(const MVChapterTile& tile) {
  // The current chapter is lit even when reached is false.
  const bool lit = tile.reached || tile.current;
  ui::View cell = ui::View(MVStageFlame{.stage = tile.stage, .size = 26})
                      .opacity(lit ? 1 : 0.45)
                      .frame({.maxWidth = ui::infinity, .minHeight = 44})
                      .background(ui::fill(ui::RoundedRectangle(kTileRadius),
                                           lit ? tint(tile.hue) : MVColor::sunk)
                                      .accessibilityIdentifier("tile.cell"));
  // The ring is an overlay stroked inside the cell's edge, so selecting a tile does not change its
  // size or move its neighbours.
  if (tile.selected)
    cell = cell.overlay(ui::strokeBorder(ui::RoundedRectangle(kTileRadius), MVColor::ink, 3)
                            .accessibilityIdentifier("tile.ring"));
  return cell;
}

// The dot is laid out for each tile and merely clear when not current, so all tiles have the same
// height and their cells line up.
ui::View currentDot(bool current) {
  return ui::fill(ui::Circle(), current ? MVColor::brand : ui::Color::clear())
      .frame(6, 6)
      .accessibilityIdentifier("tile.dot");
}

}  // namespace

ui::View MVChapterTile::body(ui::Context&) const {
  // The trait is added the same way selected or not, so that the tile keeps its identity (and
  // the tick its memory of the selection) across the change.
  return ui::Button(ui::VStack({.spacing = 6}, {flameCell(*this), currentDot(current)})
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(sheets::plainPress)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected))
      .accessibilityLabel(description)
      .accessibilityAddTraits(selected ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
}

}  // namespace MarvaneTrail
