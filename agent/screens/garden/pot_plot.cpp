/*
 * Draws a card in layers, back to front: a glow, then a canvas with ring, plant, pot and burst,
 * then a hill, and a chip on top when the ribbon has its text. What moves is worked out from the
 * plot's time by the motion functions, so no animation state is kept here. The ribbon picks one
 * set of colours for the glow, ring, burst, face and edge. Both canvases ask for the geometry of
 * the same size and stage, which keeps the glow and the ring on one centre.
 */
#include "agent/screens/garden/pot_plot.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/plant_art.hpp"
#include "agent/kit/moments/stage_up_stage.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;
namespace S = MVPotSheetMotion;

constexpr double kPlotHeight = 214;
constexpr double kPlotRadius = 26;
constexpr double kPlotGlowRadius = 104;
constexpr double kPlotHillHeight = 64;
constexpr double kPlotChipInset = 14;
const ui::UnitPoint kPlotStampAnchor{0.2, 0.5};
constexpr double kPlotDegree = std::numbers::pi / 180;

// The colours of one card.
struct PlotHue {
  ui::Color face, edge, glow, ring;
  std::array<ui::Color, 3> burst;
  bool sparkles = false;
};

// By ribbon: now, best, and new (which a card without a ribbon shares).
const PlotHue& plotHue(std::optional<MVPotRibbon> ribbon) {
  namespace G = MVGardenColor;
  namespace P = MVPalette;
  static const std::array<PlotHue, 3> hues{{
      {G::plotNowFace,
       G::plotNowEdge,
       G::plotNowGlow,
       P::brandLight,
       {P::leaf, P::brandLight, P::leafLight},
       false},
      {G::plotBestFace,
       G::plotBestEdge,
       G::plotBestGlow,
       P::sun,
       {P::sun, P::leaf, P::sunLight},
       true},
      {G::plotNewFace,
       G::plotNewEdge,
       G::plotNewGlow,
       P::leaf,
       {P::leaf, P::leafLight, P::leafDeep},
       false},
  }};
  // The ribbon's numeric value is the index, so the table must follow the enum's order, and a
  // further ribbon needs its own entry.
  return hues[static_cast<std::size_t>(ribbon.value_or(MVPotRibbon::new_))];
}

void drawPlotGlow(ui::GraphicsContext& g, ui::Size size, const MVPotPlot& plot,
                  const PlotHue& hue) {
  const auto geo = S::plotGeometry(size, plot.stage);
  const bool dark = g.environment().colorScheme == ui::ColorScheme::dark;
  // Set outright and not restored, as the glow is the one thing drawn in its canvas.
  g.setOpacity(S::glowOpacity(plot.time, dark));
  ui::Path disc;
  disc.addEllipse({geo.heart.x - kPlotGlowRadius, geo.heart.y - kPlotGlowRadius,
                   2 * kPlotGlowRadius, 2 * kPlotGlowRadius});
  // The gradient reaches zero opacity exactly at the disc's edge, so no rim shows.
  g.fill(disc, ui::Shading::radialGradient({{hue.glow, 0}, {hue.glow.opacity(0), 1}}, geo.heart, 0,
                                           kPlotGlowRadius));
}

void drawPlotRing(ui::GraphicsContext& g, ui::Point heart, const S::Ring& ring,
                  const ui::Color& colour) {
  g.save();
  // Multiplied, so that an opacity already in force still counts; the restore keeps the ring's
  // fade off the plant drawn next.
  g.setOpacity(g.opacity() * ring.opacity);
  ui::Path circle;
  circle.addEllipse(
      {heart.x - ring.radius, heart.y - ring.radius, 2 * ring.radius, 2 * ring.radius});
  ui::StrokeStyle style;
  style.lineWidth = ring.lineWidth;
  g.stroke(circle, colour, style);
  g.restore();
}

// A four-pointed star about the origin, its sides drawn inward by control points near the centre:
// at k = 1 the tips are 7 away and c is 0.952.
ui::Path plotSparkle(double k) {
  const double r = 7 * k;
  const double c = 0.4 * 0.34 * r;
  ui::Path p;
  p.moveTo({0, -r});
  p.quadTo({c, -c}, {r, 0});
  p.quadTo({c, c}, {0, r});
  p.quadTo({-c, c}, {-r, 0});
  p.quadTo({-c, -c}, {0, -r});
  p.close();
  return p;
}

void drawPlotBurst(ui::GraphicsContext& g, const S::PlotGeometry& geo, const MVPotPlot& plot,
                   const PlotHue& hue, double width) {
  const double rise = MarvaneDesign::rise(plot.stage);
  // The local variable hides the function of the same name, so the call must be qualified.
  const auto pieces = S::burst(plot.time, {width / 2, geo.foot.y - (rise + 78) * geo.scale});
  if (!pieces) return;
  for (std::size_t i = 0; i < pieces->size(); ++i) {
    const auto& piece = (*pieces)[i];
    g.save();
    g.setOpacity(g.opacity() * piece.fade);
    g.translateBy(piece.at.x, piece.at.y);
    // Colours cycle by index. With sparkles, pieces 1, 4, 7 and so on become stars in the middle
    // colour and turn at a quarter of the spin.
    if (hue.sparkles && i % 3 == 1) {
      g.rotate(piece.spinDegrees * 0.25 * kPlotDegree);
      g.fill(plotSparkle(piece.size), hue.burst[i % 3]);
    } else {
      g.rotate(piece.spinDegrees * kPlotDegree);
      ui::Path oval;
      oval.addEllipse({-3 * piece.size, -5.5 * piece.size, 6 * piece.size, 11 * piece.size});
      g.fill(oval, hue.burst[i % 3]);
    }
    g.restore();
  }
}

void drawPlotPlant(ui::GraphicsContext& g, ui::Size size, const MVPotPlot& plot,
                   const PlotHue& hue) {
  const auto geo = S::plotGeometry(size, plot.stage);
  // The ring is drawn first, so the plant and the pot cover it where they meet.
  if (auto ring = S::ring(plot.time)) drawPlotRing(g, geo.heart, *ring, hue.ring);
  // Without a pose the plant is skipped, while the pot is still drawn.
  if (auto pose = S::plantPose(plot.time)) {
    g.save();
    // Moving to the foot first makes the sway and the stretch act about the plant's base, so it
    // stays in the pot. Scaling last stretches it along its own leaning axis.
    g.translateBy(geo.foot.x, geo.foot.y);
    g.rotate(pose->swayDegrees * kPlotDegree);
    g.scaleBy(pose->width, pose->height);
    MVPlantShapes::plantStageOps(plot.stage, g, geo.scale);
    g.restore();
  }
  // The pot shares the plant's foot but not its sway or stretch, and comes later so that it covers
  // the plant's base.
  g.save();
  g.translateBy(geo.foot.x, geo.foot.y);
  MVPlantArt::gardenPotArt(g,
                           plot.ribbon == MVPotRibbon::best ? MVPlantPot::gold : MVPlantPot::clay,
                           std::to_string(plot.days), geo.scale, 1);
  g.restore();
  drawPlotBurst(g, geo, plot, hue, size.width);
}

// Needs both the ribbon and its text, which are read unchecked; body calls it only when both are
// there.
ui::View plotChip(const MVPotPlot& plot) {
  const auto stamp = S::chipStamp(plot.time);
  // Scale and tilt turn about one anchor near the leading edge. The insets come after them, so
  // they are neither scaled nor turned.
  return ui::View(MVPotRibbonChip{.ribbon = *plot.ribbon, .text = *plot.ribbonText})
      .scaleEffect(stamp.scale, stamp.scale, kPlotStampAnchor)
      .rotationEffect(stamp.tilt, kPlotStampAnchor)
      .opacity(stamp.opacity)
      .padding(ui::Edges::only(ui::Edge::leading), kPlotChipInset)
      .padding(ui::Edges::only(ui::Edge::top), kPlotChipInset);
}

// The inner frame fixes the hill's height; the outer one fills the card, to hold the hill at the
// bottom of a stack that aligns to the top.
ui::View plotHill(bool dark) {
  return ui::View(MVHill{})
      .frame(std::nullopt, kPlotHillHeight)
      .opacity(dark ? 0.4 : 1)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::bottom()});
}

}  // namespace

ui::View MVPotPlot::body(ui::Context& ctx) const {
  const PlotHue& hue = plotHue(ribbon);
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  // The canvases capture copies of the plot and its colours, so drawing does not depend on this
  // value still being there.
  std::vector<ui::View> layers{
      ui::Canvas([plot = *this, hue](ui::GraphicsContext& g, ui::Size size) {
        drawPlotGlow(g, size, plot, hue);
      }),
      ui::Canvas([plot = *this, hue](ui::GraphicsContext& g, ui::Size size) {
        drawPlotPlant(g, size, plot, hue);
      }),
      plotHill(dark)};
  // A ribbon without text shows no chip but still chooses the colours, and the gold pot for best.
  if (ribbon && ribbonText) layers.push_back(plotChip(*this));
  const ui::Shape card = ui::RoundedRectangle(kPlotRadius);
  // The face goes in before the clip, so the corners cut it too; the edge goes on after, so it
  // stays whole.
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame({.maxWidth = ui::infinity, .minHeight = kPlotHeight, .maxHeight = kPlotHeight})
      .background(ui::fill(ui::Rectangle(), hue.face))
      .clipShape(card)
      .overlay(ui::strokeBorder(card, hue.edge, 2))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneGarden
