/*
 * Paints a coin in layers inside a 24-unit box, from the rim up to the shine. The colours and the
 * curved paths live in one object built on first use, so a layer that draws many coins doesn't
 * rebuild them. The view scales its canvas before calling the shared routine, which applies no
 * scale of its own.
 */
#include "agent/kit/garden/coin.hpp"

#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"

namespace MarvaneDesign {

namespace {

struct CoinArt {
  ui::Color rim = MVArtPalette::coinRim;
  ui::Color faceCentre = MVArtPalette::coinFaceCentre;
  ui::Color faceMiddle = MVArtPalette::coinFaceMiddle;
  ui::Color faceEdge = MVArtPalette::coinFaceEdge;
  ui::Color ring = MVArtPalette::coinRing;
  ui::Color leaf = MVArtPalette::coinLeaf;
  ui::Color vein = MVArtPalette::coinVein;
  ui::Color shine = ui::Color::white().opacity(0.75);
  ui::Path leafPath, veinPath, shinePath;

  CoinArt() {
    leafPath.moveTo({8.2, 15.4});
    leafPath.cubicTo({8.2, 10.6}, {11, 7.8}, {16, 7.6});
    leafPath.cubicTo({16, 12.4}, {13, 15.4}, {8.2, 15.4});
    leafPath.close();
    veinPath.moveTo({8.6, 15});
    veinPath.cubicTo({10.4, 12.8}, {12.2, 11.2}, {14.4, 9.8});
    shinePath.moveTo({6, 8.2});
    shinePath.cubicTo({7, 6}, {9, 4.8}, {11, 4.6});
  }
};

const CoinArt& art() {
  static const CoinArt a;
  return a;
}

}  // namespace

void MVCoin::draw(ui::GraphicsContext& context, double opacity) {
  const CoinArt& a = art();
  context.setOpacity(opacity);
  context.fill(internal::ellipse(1.5, 2.5, 21, 21), a.rim);
  // The face is the rim's ellipse raised by 1.4 units, so the rim shows as a crescent below it.
  // The gradient's centre sits up and left of the face's own centre at (12, 11.6), which sets the
  // lightness off-centre.
  context.fill(
      internal::ellipse(1.5, 1.1, 21, 21),
      ui::Shading::radialGradient({{a.faceCentre, 0}, {a.faceMiddle, 0.55}, {a.faceEdge, 1}},
                                  {8.85, 7.4}, 0, 16.8));
  context.stroke(internal::ellipse(4.4, 4, 15.2, 15.2), a.ring, internal::line(1.4));
  context.fill(a.leafPath, a.leaf);
  context.stroke(a.veinPath, a.vein, internal::line(1.1, ui::LineCap::round));
  context.stroke(a.shinePath, a.shine, internal::line(1.5, ui::LineCap::round));
}

ui::View MVCoin::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& g, ui::Size s) {
           g.scaleBy(s.width / 24, s.width / 24);
           draw(g, 1);
         })
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
