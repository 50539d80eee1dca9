/*
 * Paints the update prompts' pictures from fixed colours and vector paths. The larger outlines and
 * the colours are built once, on first use, and then shared read-only by the drawing routines;
 * short strokes are parsed where they are drawn. Each routine paints back to front in its own art
 * units and leaves scaling to the caller, as the parcel view at the end does. Since later shapes
 * cover earlier ones, the order of the calls is part of each picture.
 */
#include "agent/kit/moments/update_art.hpp"

#include <numbers>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/art/drawing.hpp"

namespace MarvaneDesign {

namespace MVUpdateArt {

using internal::ellipse;
using internal::line;
using internal::rounded;

namespace {

struct Palette {
  ui::Color cardboard = MVArtPalette::cardboard;
  ui::Color lid = MVArtPalette::cardboardLid;
  ui::Color edge = MVArtPalette::cardboardEdge;
  ui::Color rim = MVArtPalette::cardboardRim;
  ui::Color tape = MVPalette::leaf300;
  ui::Color cone = MVArtPalette::coneBody;
  ui::Color coneBase = MVArtPalette::coneBase;
  ui::Color shadow = MVArtPalette::groundShadow.opacity(0.16);
  ui::Color white = ui::Color::white();
  ui::Color panel = MVArtPalette::canopyPanel;
  ui::Color fabric = MVPalette::brand400;
  ui::Color outline = MVPalette::brand600;
  ui::Color ray = MVArtPalette::rayLight;
};

// A function-local static is built on the first call, and C++ makes that initialisation happen
// once even with several threads. The same holds for the shapes below.
const Palette& palette() {
  static const Palette p;
  return p;
}

struct Shapes {
  // The top curve peaks at (138, -154): its middle is an eighth of each end and three eighths of
  // each control point, so y is (2 × -64 + 6 × -184) / 8 = -154. The panels and seams start from
  // that crown.
  ui::Path canopy = svgPath(
      "M 6 -64 C 6 -184, 270 -184, 270 -64 Q 237 -84 204 -64 Q 171 -84 138 -64 "
      "Q 105 -84 72 -64 Q 39 -84 6 -64 Z");
  // The panel's lower edge repeats the canopy's scallop from 72 to 138, so the two hems coincide.
  // Change one and the other has to follow.
  ui::Path leftPanel = svgPath("M 138 -154 C 104 -150, 80 -112, 72 -64 Q 105 -84 138 -64 Z");
  ui::Path rightPanel = svgPath(
      "M 138 -154 C 196 -152, 246 -118, 270 -64 Q 237 -84 204 -64 C 198 -112, 172 -150, 138 "
      "-154 Z");
  ui::Path seams = svgPath(
      "M 138 -154 L 138 -64 M 72 -64 C 80 -112, 104 -150, 138 -154 M 204 -64 C 196 -112, 172 "
      "-150, 138 -154");
  ui::Path sheen = svgPath("M 40 -120 C 56 -146, 84 -160, 110 -164");
  ui::Path coneBody = svgPath("M 11 41 L 18 6 C 19 2, 21 2, 22 6 L 29 41 Z");
  ui::Path leftFlap = svgPath("M 18 40 L 4 22 L 40 16 L 50 36 Z");
  ui::Path rightFlap = svgPath("M 102 40 L 116 22 L 80 16 L 70 36 Z");
};

const Shapes& shapes() {
  static const Shapes s;
  return s;
}

ui::Path rect(double x, double y, double w, double h) {
  ui::Path p;
  p.addRect({x, y, w, h});
  return p;
}

}  // namespace

ui::Color color(double red, double green, double blue) { return ui::Color::rgb(red, green, blue); }

void drawCanopy(ui::GraphicsContext& g) {
  const auto& c = palette();
  const auto& s = shapes();
  // The fabric goes first, then the panels over it. The outline and seams follow so that they
  // cover the panels' edges.
  g.fill(s.canopy, c.fabric);
  g.fill(s.leftPanel, c.panel);
  g.fill(s.rightPanel, c.panel);
  g.stroke(s.canopy, c.outline, line(3, ui::LineCap::butt, ui::LineJoin::round));
  g.stroke(s.seams, c.outline.opacity(0.45), line(2));
  g.fill(ellipse(123, -156, 30, 12), c.tape);
  g.stroke(ellipse(123, -156, 30, 12), c.outline, line(2));
  g.stroke(s.sheen, c.white.opacity(0.6), line(5, ui::LineCap::round));
}

void drawCone(ui::GraphicsContext& g) {
  const auto& c = palette();
  g.fill(ellipse(2, 44, 36, 6), c.shadow);
  g.fill(rounded(2, 40, 36, 7, 3), c.coneBase);
  g.fill(shapes().coneBody, c.cone);
  // At y 28 the cone's sloping sides stand at x 13.6 and 26.4, so a stripe from 14 to 26 just
  // spans it. The upper stripe is shorter for the same reason.
  g.stroke(svgPath("M 14 28 L 26 28"), c.white, line(5));
  g.stroke(svgPath("M 16.5 17 L 23.5 17"), c.white, line(4));
}

void drawParcel(ui::GraphicsContext& g) {
  const auto& c = palette();
  g.fill(rounded(6, 20, 56, 42, 6), c.cardboard);
  g.fill(rounded(3, 12, 62, 14, 5), c.lid);
  g.stroke(svgPath("M 6 28 L 62 28"), c.edge.opacity(0.5), line(2));
  // Drawn after the lid and the body, so the tape runs unbroken over both from y 12 to 62.
  g.fill(rect(29, 12, 10, 50), c.tape);
  g.stroke(svgPath("M 12 38 L 22 38 M 12 44 L 20 44"), c.white.opacity(0.7),
           line(3, ui::LineCap::round));
}

void drawOpenBox(ui::GraphicsContext& g) {
  const auto& c = palette();
  g.fill(ellipse(10, 91, 100, 10), c.shadow);
  // The flaps come before the rim and the body, which then cover the flaps' lower edges and make
  // them look hinged behind the box.
  for (const ui::Path* flap : {&shapes().leftFlap, &shapes().rightFlap}) {
    g.fill(*flap, c.lid);
    g.stroke(*flap, c.edge, line(1.5, ui::LineCap::butt, ui::LineJoin::round));
  }
  g.fill(svgPath("M 18 36 L 102 36 L 102 42 L 18 42 Z"), c.rim);
  g.fill(rounded(18, 40, 84, 54, 6), c.cardboard);
  g.fill(rect(55, 40, 10, 54), c.tape);
  g.stroke(svgPath("M 26 54 L 38 54 M 26 61 L 35 61"), c.white.opacity(0.7),
           line(3, ui::LineCap::round));
}

void drawLightRays(ui::GraphicsContext& g) {
  const auto& c = palette();
  // The light fades from 0.95 at the rays' feet to nothing at their tips, 92 units higher.
  const auto shading = ui::Shading::linearGradient(
      {{c.ray.opacity(0.95), 0}, {c.ray.opacity(0), 1}}, {60, 38}, {60, -54});
  struct Ray {
    double degrees, a, b;
  };
  for (const Ray r : {Ray{-38, 44, 76}, Ray{-14, 48, 72}, Ray{12, 46, 74}, Ray{36, 48, 72}}) {
    // Each ray restores the context afterwards. Otherwise the turns would add up: the second ray
    // would stand at -38 - 14 = -52 degrees.
    internal::saved(g, [&] {
      g.translateBy(60, 38);
      g.rotate(r.degrees * std::numbers::pi / 180);
      g.translateBy(-60, -38);
      ui::Path ray;
      // A ray is 8 units wide at its foot and 24 to 32 at its tip; a and b are the tip's two x
      // positions before the turn about (60, 38).
      ray.addLines({{56, 38}, {r.a, -54}, {r.b, -54}, {64, 38}});
      ray.close();
      g.fill(ray, shading);
    });
  }
}

}  // namespace MVUpdateArt

ui::View MVUpdateParcel::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& g, ui::Size s) {
           // The frame below keeps the art's 68 to 66 proportion, so both factors agree: a size of
           // 136 gives 136 by 132 and a scale of 2 each way.
           g.scaleBy(s.width / 68, s.height / 66);
           MVUpdateArt::drawParcel(g);
         })
      .frame(size, size * 66 / 68)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
