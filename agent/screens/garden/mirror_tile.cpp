/*
 * Makes a square of art and its caption the label of one button, and gives accessibility a single
 * description in place of the two. Selection is only read here, for the ring, the trait and the
 * feedback.
 */
#include "agent/screens/garden/mirror_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kMirrorTileRadius = 22;

// The clip comes after the art, to round its corners, and before the ring, to leave that whole. An
// unselected tile keeps a ring of width 0, so that a choice can animate from 0 to 3.
ui::View mirrorSquare(const MVMirrorTile& tile) {
  const ui::Shape square = ui::RoundedRectangle(kMirrorTileRadius);
  return ui::fill(square, MVColor::page)
      .modifier(ui::aspectRatio(1, ui::ContentMode::fit))
      .overlay(tile.art.opacity(tile.look == MVMirrorTile::Art::dimmed ? 0.55 : 1))
      .clipShape(square)
      .overlay(ui::strokeBorder(square, MVColor::ink, tile.selected ? 3 : 0))
      .animation(MVMotion::quick, tile.selected);
}

}  // namespace

ui::View MVMirrorTile::body(ui::Context&) const {
  ui::View tile =
      ui::Button(
          ui::VStack({.spacing = 6}, {mirrorSquare(*this), MVMirrorCaptionLabel{caption}})
              .contentShape(ui::Rectangle()),
          action ? action : [] {})
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(description)
          .accessibilityAddTraits(ui::AccessibilityTrait::button);
  if (selected) tile = tile.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // Chosen just now: a tick; let go or chosen from the start: nothing.
  return tile.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                           [](bool before, bool now) { return !before && now; }));
}

}  // namespace MarvaneGarden
