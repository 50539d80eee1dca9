/*
 * Paints the chest from back to front in a design box 64 units wide: body, lid, then rim and lock
 * over the joint. The view cleans its size and passes the canvas width to the same routine that
 * other canvases call directly.
 */
#include "agent/kit/garden/chest.hpp"

#include <cmath>

#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"

namespace MarvaneDesign {

namespace {

struct ChestArt {
  ui::Path lid, lidEdge;

  ChestArt() {
    lidEdge.moveTo({8, 26});
    lidEdge.cubicTo({8, 12}, {56, 12}, {56, 26});
    // The edge stays an open curve for the stroke, while this copy is closed along the bottom for
    // the fill, so no outline runs along the lid's base.
    lid = lidEdge;
    lid.lineTo({56, 30});
    lid.lineTo({8, 30});
    lid.close();
  }
};

const ChestArt& chestArt() {
  static const ChestArt a;
  return a;
}

void drawLid(ui::GraphicsContext& g) {
  g.fill(chestArt().lid, MVArtPalette::chestLid);
  g.stroke(chestArt().lidEdge, MVArtPalette::chestLidEdge, internal::line(3));
}

}  // namespace

void MVChest::draw(ui::GraphicsContext& g, Lid lid, double width) {
  namespace A = MVArtPalette;
  // The scale stays on the context after the call, so a caller that draws more needs a save and
  // restore around it.
  g.scaleBy(width / 64, width / 64);
  g.fill(internal::rounded(8, 28, 48, 28, 5), A::chestBody);
  g.fill(internal::rounded(8, 50, 48, 6, 3), A::chestFoot);
  ui::Path seam;
  seam.moveTo({14, 34});
  seam.lineTo({50, 34});
  g.stroke(seam, A::chestPlank, internal::line(2, ui::LineCap::round));
  if (lid == Lid::open) {
    g.fill(internal::ellipse(12, 22, 40, 12), A::chestGold);
    // The lid thrown back: mirrored upward about its hinge and flattened.
    g.save();
    // A point at height y lands at 26 − 0.55 × (y − 12): the lid's base at 30 rises to 16.1, and
    // its crown at 15.5 ends near 24.1.
    g.translateBy(32, 26);
    g.scaleBy(1, -0.55);
    g.translateBy(-32, -12);
    drawLid(g);
    g.restore();
  } else {
    drawLid(g);
    g.fill(ui::Rectangle().path({28, 14, 8, 16}), A::chestGold);
  }
  g.fill(internal::rounded(6, 27, 52, 6, 3), A::chestRim);
  g.fill(internal::rounded(27, 30, 10, 13, 3), A::chestGold);
  g.fill(internal::ellipse(30, 34, 4, 4), A::chestFoot);
}

ui::View MVChest::body(ui::Context&) const {
  // A size that is negative, infinite or no number gives an empty frame.
  const double width = std::isfinite(size) && size > 0 ? size : 0;
  const Lid lid = open ? Lid::open : Lid::shut;
  return ui::Canvas([lid](ui::GraphicsContext& g, ui::Size s) { draw(g, lid, s.width); })
      .frame(width, width * 60 / 64)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
