/*
 * Draws each art with fixed coordinates in its own reference units and leaves all sizing to one
 * transform. The canvas callback passes its size to `draw`, which asks `fit` for a scale and an
 * origin, applies them to the context and then picks the drawing for the art. The drawing helpers
 * thus never see the real canvas size, and shapes painted later cover earlier ones.
 */
#include "agent/screens/urge/game_thumb.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

double degrees(double d) { return d * std::numbers::pi / 180; }

ui::Path disc(ui::Point centre, double r) {
  ui::Path p;
  p.addEllipse({centre.x - r, centre.y - r, 2 * r, 2 * r});
  return p;
}

ui::StrokeStyle line(double width, ui::LineCap cap, std::vector<double> dash = {}) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = cap;
  s.dash = std::move(dash);
  return s;
}

// A full circle about the origin, turned by `turn` degrees, stroked in dashes.
void dashedRing(ui::GraphicsContext& ctx, double turn, double radius, const ui::Color& ink,
                std::vector<double> dash) {
  // Moving the origin to the ring's centre first makes the rotation turn the ring about itself
  // instead of swinging it around the drawing's corner. Save and restore keep both changes away
  // from the shapes that follow.
  ctx.save();
  ctx.translateBy(163, 70);
  ctx.rotate(degrees(turn));
  ui::Path ring;
  ring.addArc({0, 0}, radius, 0, 2 * std::numbers::pi, true);
  ctx.stroke(ring, ink, line(11, ui::LineCap::butt, std::move(dash)));
  ctx.restore();
}

void drawRadialFit(ui::GraphicsContext& ctx) {
  ctx.fill(disc({163, 70}, 15), MVColor::moon);
  // Dash and gap are chosen to close the circle evenly: radius 33 has a circumference of about
  // 207.3, and 4 * (40 + 11.8) is 207.2. For radius 55 it is about 345.6, equal to 4 * (66 +
  // 20.4). Another radius needs another pattern, or a cut dash shows at the seam.
  dashedRing(ctx, -20, 33, MVPalette::grape300, {40, 11.8});
  dashedRing(ctx, 25, 55, MVPalette::leaf300, {66, 20.4});
  ui::Path loose;
  // The loose piece has the outer ring's radius but a centre 70.4 units further right, and runs
  // from -70.2 to -25.5 degrees.
  loose.addArc({233.4, 73.7}, 55, degrees(-70.2), degrees(-70.2 + 44.7), true);
  ctx.stroke(loose, MVPalette::sky300, line(11, ui::LineCap::round));
  ui::Path streak;
  streak.moveTo({236, 40});
  streak.lineTo({226, 48});
  ctx.stroke(streak, MVColor::night300, line(3, ui::LineCap::round));
  ctx.fill(disc({64, 34}, 3), MVColor::moon.opacity(0.6));
  ctx.fill(disc({84, 108}, 2.4), MVPalette::grape300.opacity(0.7));
  ctx.fill(disc({276, 112}, 2.6), MVPalette::leaf300.opacity(0.7));
}

ui::Path roundedBox(const ui::Rect& r, double radius) {
  return ui::roundedRectPath(r, ui::CornerRadii::all(radius), ui::RoundedCornerStyle::continuous);
}

void drawTrafficRide(ui::GraphicsContext& ctx) {
  ui::Path road;
  road.addLines({{58, 0}, {92, 0}, {146, 104}, {4, 104}});
  road.close();
  ctx.fill(road, MVColor::night900);
  ui::Path lane;
  lane.moveTo({75, 6});
  lane.lineTo({75, 100});
  ctx.stroke(lane, MVColor::night300, line(3, ui::LineCap::round, {8, 10}));
  ctx.fill(roundedBox({58, 22, 12, 17}, 4), MVPalette::sky300);
  ctx.fill(roundedBox({84, 62, 24, 34}, 8), MVPalette::leaf300);
  ctx.fill(roundedBox({88, 68, 16, 9}, 3), MVColor::night900);
  ctx.fill(disc({89, 93}, 2), MVColor::moon);
  ctx.fill(disc({103, 93}, 2), MVColor::moon);
}

void drawSandGarden(ui::GraphicsContext& ctx) {
  // The bound is inclusive, giving six furrows at 14, 30, 46, 62, 78 and 94.
  for (double y0 = 14; y0 <= 94; y0 += 16) {
    ui::Path rake;
    // The furrows run from -4 to 156, past both sides of the 150 unit drawing, so their flat ends
    // lie outside it.
    rake.moveTo({-4, y0});
    rake.cubicTo({30, y0 - 8}, {50, y0 + 8}, {80, y0});
    rake.cubicTo({110, y0 - 8}, {130, y0 - 8}, {156, y0});
    ctx.stroke(rake, MVColor::moon.opacity(0.42), line(2.4, ui::LineCap::butt));
  }
  auto stone = [&ctx](const ui::Rect& r, const ui::Color& ink) {
    ui::Path p;
    p.addEllipse(r);
    ctx.fill(p, ink);
  };
  // The second ellipse lies wholly inside the first and would vanish if it were drawn before it.
  stone({31, 44, 34, 24}, MVPalette::grape300);
  stone({38, 49, 12, 6}, MVPalette::grape200);
  stone({96, 71.5, 24, 17}, MVColor::night300);
  stone({109, 27, 14, 10}, MVPalette::grape200);
}

}  // namespace

ui::Size MVGameThumb::referenceSize(MVGameArt art) {
  return art == MVGameArt::radialFit ? ui::Size{326, 140} : ui::Size{150, 104};
}

MVGameThumb::Fit MVGameThumb::fit(MVGameArt art, ui::Size canvas) {
  const ui::Size ref = referenceSize(art);
  // The smaller ratio keeps the whole drawing visible. A 300 by 96 canvas for a 150 by 104 art
  // gives min(2, 0.923), so the drawing is about 138.5 wide and starts at x of about 80.8 and y of
  // 0.
  const double s = std::min(canvas.width / ref.width, canvas.height / ref.height);
  if (!std::isfinite(s) || s <= 0) return {};
  return {s, {(canvas.width - ref.width * s) / 2, (canvas.height - ref.height * s) / 2}};
}

void MVGameThumb::draw(ui::GraphicsContext& ctx, MVGameArt art, ui::Size canvas) {
  const Fit f = fit(art, canvas);
  if (f.scale <= 0) return;
  ctx.save();
  // The origin is in canvas units, so the move precedes the scaling, which would otherwise
  // multiply it.
  ctx.translateBy(f.origin.x, f.origin.y);
  ctx.scaleBy(f.scale, f.scale);
  switch (art) {
    case MVGameArt::radialFit:
      drawRadialFit(ctx);
      break;
    case MVGameArt::trafficRide:
      drawTrafficRide(ctx);
      break;
    case MVGameArt::sandGarden:
      drawSandGarden(ctx);
      break;
  }
  ctx.restore();
}

ui::View MVGameThumb::body(ui::Context&) const {
  // The art is copied so that the drawing callback does not depend on this struct still existing.
  const MVGameArt a = art;
  return ui::Canvas([a](ui::GraphicsContext& ctx, ui::Size size) { draw(ctx, a, size); })
      .accessibilityIdentifier("game.thumb")
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
