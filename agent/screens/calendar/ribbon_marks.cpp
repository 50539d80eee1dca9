// The month ribbon's day marks as a canvas draws them (internal/ribbon_marks.hpp).

#include "agent/screens/calendar/internal/ribbon_marks.hpp"

#include <algorithm>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneCalendar::internal {

using namespace MarvaneDesign;

namespace {

using Kind = MVRibbonMark::Kind;

ui::Path disc(ui::Point c, double diameter) {
  ui::Path p;
  p.addEllipse({c.x - diameter / 2, c.y - diameter / 2, diameter, diameter});
  return p;
}

// Layers from the back: a halo 4 points wider than the disc all round, the disc, the ring, and a
// centre dot while the day isn't kept yet.
void drawToday(ui::GraphicsContext& ctx, const MVRibbonGeometry& g, bool kept, ui::Point c) {
  const double d = 2 * g.todayRadius();
  ctx.fill(disc(c, d + 8), MVColor::brand.opacity(0.16));
  ctx.fill(disc(c, d), kept ? MVColor::leaf : MVColor::page);
  ui::StrokeStyle ring;
  ring.lineWidth = 2.5;
  // A stroke straddles its path, so a diameter smaller by one line width puts the ring's outer
  // edge exactly on the disc's.
  ctx.stroke(disc(c, d - 2.5), MVColor::brand, ring);
  if (!kept) ctx.fill(disc(c, d / 3), MVColor::brand);
}

// The tick takes 62% of the step, leaving a gap between neighbours: a step of 8 gives a tick about
// 5 wide. The floor of 1 keeps very crowded days visible.
void drawTick(ui::GraphicsContext& ctx, const MVRibbonGeometry& g, Kind kind, ui::Point c) {
  const double t = std::max(1.0, 0.62 * g.step());
  const ui::Color& ink = kind == Kind::kept     ? MVColor::leaf
                         : kind == Kind::best   ? MVColor::sun
                         : kind == Kind::missed ? MVColor::line
                         : kind == Kind::off    ? MVColor::disabled
                                                : MVColor::lineSoft;
  const ui::Path tick =
      ui::RoundedRectangle(std::min(1.5, t / 2)).path({c.x - t / 2, c.y - 6, t, 12});
  ctx.fill(tick, kind == Kind::seed ? MVColor::sun.opacity(0.7) : ink);
}

}  // namespace

// The canvas must register this as its first symbol, since drawRibbonMark asks for index 0.
ui::View ribbonSproutSymbol() {
  return ui::View(MVChallengeGlyph{
      .icon = MVChallengeIcon::sprout, .size = 12, .stroke = 2.6, .color = MVColor::sunInk});
}

void drawFocusGlow(ui::GraphicsContext& ctx, ui::Point c, double radius, double squeeze) {
  ctx.drawLayer([=](ui::GraphicsContext& layer) {
    layer.translateBy(c.x, c.y);
    // Squeezing about the translated origin flattens the glow vertically while its centre stays at
    // c.
    layer.scaleBy(1, squeeze);
    layer.fill(disc({0, 0}, 2 * radius),
               ui::Shading::radialGradient(
                   {{MVColor::brand.opacity(0.16), 0}, {MVColor::brand.opacity(0), 1}}, {0, 0}, 0,
                   radius));
  });
}

void drawRibbonMark(ui::GraphicsContext& ctx, const MVRibbonGeometry& g, const MVRibbonMark& mark,
                    ui::Point c, InBand inBand) {
  // Today is handled before the compact test, so it stays a disc even where the other days shrink
  // to ticks.
  if (mark.kind == Kind::today) return drawToday(ctx, g, mark.kept, c);
  if (g.compact()) return drawTick(ctx, g, mark.kind, c);
  const double s = g.scale();
  switch (mark.kind) {
    case Kind::kept:
    case Kind::best:
      // The larger page-coloured disc leaves a rim 3 × s wide around the mark, which sets it off
      // from a band behind it.
      ctx.fill(disc(c, 19 * s), MVColor::page);
      ctx.fill(disc(c, 13 * s), mark.kind == Kind::kept ? MVColor::leaf : MVColor::sun);
      return;
    case Kind::seed:
      ctx.fill(disc(c, 17 * s), MVColor::sunTint);
      // Without a registered symbol the seed is just its tinted disc.
      if (ctx.symbolSize(0))
        ctx.drawLayer([&](ui::GraphicsContext& layer) {
          layer.translateBy(c.x, c.y);
          layer.scaleBy(s, s);
          layer.drawSymbol(0, {0, 0});
        });
      return;
    case Kind::missed:
      ctx.fill(disc(c, 7 * s), MVColor::line);
      return;
    case Kind::off:
      ctx.fill(disc(c, 8 * s), MVColor::disabled);
      return;
    case Kind::ahead: {
      const double d = 12 * s, w = std::max(1.5, 2 * s);
      ctx.fill(disc(c, d), inBand == InBand::yes ? MVColor::sunk : MVColor::page);
      ui::StrokeStyle edge;
      edge.lineWidth = w;
      ctx.stroke(disc(c, d - w), MVColor::line, edge);
      return;
    }
    // Already drawn above; listed so that the switch names each kind.
    case Kind::today:
      return;
  }
}

}  // namespace MarvaneCalendar::internal
