/*
 * Paints the emblem in the middle of a badge, and the padlock, straight in 168 × 216 design
 * coordinates; nothing here scales, so the context must already map that space. drawBadgeEmblem
 * chooses a drawing by the type the face holds and gives it colours worked out once by emblemInk.
 * The flag and the trophy are paths and go through embossed, while the number is text and builds
 * the same look from stacked copies. The fixed paths are built on first use and then shared,
 * read-only, by later calls.
 */
#include "agent/kit/challenge/badge_emblems.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kEmblemLockedOpacity = 0.85;
// Both the drop of the lower edge and the width of the outline around the number. The flag and
// trophy outlines match it through literal stroke widths (10 = 2 × 5, 19 = 9 + 2 × 5), and
// drawNumber through its 99 = 94 + 5, so a new value must be carried there too.
constexpr double kEmblemDrop = 5;
constexpr double kUnitPoints = 17;
constexpr double kUnitRoom = 112;
constexpr double kOutlinePoints = 17;  // the ring of copies that outlines the number

using P = ui::Point;

// The colours the embossing draws with, each at the emblem's opacity.
struct EmblemInk {
  ui::Color edge, top, bottom;
  // Already applied to the three colours above; kept for a colour taken straight from the metal,
  // as the trophy's star is.
  double opacity = 1;
};

// Dereferences the metal unchecked, relying on drawBadgeEmblem to have returned on a null one. A
// locked emblem takes its gradient from the metal's face colours instead of white, so it looks
// duller as well as fainter.
EmblemInk emblemInk(const MVBadgeEmblemLook& look) {
  const MVBadgeMetal& m = *look.metal;
  const double e = look.earned ? 1 : kEmblemLockedOpacity;
  if (look.earned) return {m.deep.opacity(e), ui::Color::white().opacity(e), m.light.opacity(e), e};
  return {m.rimShade.opacity(e), m.faceLight.opacity(e), m.face.opacity(e), e};
}

// A face at a fixed point size: emblem words keep their size whatever the text size.
ui::Font emblemFont(const std::string& face, double points) {
  ui::Font f = mvFont(face, points);
  f.relativeTo = std::nullopt;
  return f;
}

// `from` and `to` are heights in design space, not fractions. Shapes given the same pair share one
// run of light, wherever each of them lies.
ui::Shading topToBottom(const EmblemInk& ink, double from, double to) {
  return ui::Shading::linearGradient({{ink.top, 0}, {ink.bottom, 1}}, P{0, from}, P{0, to});
}

// Draws `shapes` in the edge colour moved down, then in place, by `edge`; then the face.
template <class Edge, class Face>
void embossed(ui::GraphicsContext& g, const Edge& edge, const Face& face) {
  // The save and restore confine the drop to the first pass; without them the second edge and the
  // face would move down too. `edge` runs twice, so it must leave the context as it found it.
  g.save();
  g.translateBy(0, kEmblemDrop);
  edge();
  g.restore();
  edge();
  face();
}

// ---- days ----------------------------------------------------------------------------------

void drawNumber(ui::GraphicsContext& g, const std::string& number, const EmblemInk& ink,
                const std::string& displayFace) {
  // "30" has two characters, so it is set at 68 points with 0.03 × 68 = 2.04 of tracking. Edge and
  // mask must share font and styling, or the face would not sit on its outline.
  const double points = badgeNumberSize(platform::text::characterCount(number));
  const ui::Font font = emblemFont(displayFace, points);
  const ui::TextStyling styling{.tracking = 0.03 * points};
  const ui::ResolvedText edge = g.resolve(number, font, ink.edge, styling);
  // The lower copy goes first so that the one in place covers it. Each is 16 draws on a circle of
  // radius 5, one every 22.5° to fill 360°, plus one in the centre.
  for (const double y : {99.0, 94.0}) {
    for (int k = 0; k < 16; ++k) {
      const double theta = k * 22.5 * internal::kDegrees;
      g.draw(edge, {84 + kEmblemDrop * std::cos(theta), y + kEmblemDrop * std::sin(theta)});
    }
    g.draw(edge, {84, y});
  }
  // The face: the text as a mask for a gradient from its top to its bottom.
  const ui::ResolvedText mask = g.resolve(number, font, ui::Color::white(), styling);
  const ui::Size box = mask.size();
  const double top = 94 - box.height / 2;
  // The layer keeps sourceAtop to the glyphs just drawn in it: the gradient lands only where they
  // have pixels. Straight on the canvas, it would fill the whole box wherever the badge is already
  // painted.
  g.drawLayer([&](ui::GraphicsContext& layer) {
    layer.draw(mask, {84, 94});
    layer.setBlendMode(ui::BlendMode::sourceAtop);
    ui::Path area;
    area.addRect({84 - box.width / 2, top, box.width, box.height});
    layer.fill(area, topToBottom(ink, top, top + box.height));
  });
}

ui::Path polygon(std::vector<P> points) {
  ui::Path p;
  p.addLines(points);
  p.close();
  return p;
}

// Left and right halves mirror each other about x = 84, the middle of the design: 24 pairs with
// 144, 1 with 167, 12 with 156. Move a point on one side and its partner must move too.
struct RibbonShapes {
  ui::Path tails = [] {
    ui::Path p = polygon({{24, 152}, {1, 152}, {10, 165}, {1, 178}, {24, 178}});
    p.addPath(polygon({{144, 152}, {167, 152}, {158, 165}, {167, 178}, {144, 178}}));
    return p;
  }();
  ui::Path folds = [] {
    ui::Path p = polygon({{12, 167}, {24, 178}, {24, 167}});
    p.addPath(polygon({{156, 167}, {144, 178}, {144, 167}}));
    return p;
  }();
  ui::Path band = [] {
    ui::Path p;
    p.moveTo({12, 141});
    p.cubicTo({50, 150}, {118, 150}, {156, 141});
    p.lineTo({156, 167});
    p.cubicTo({118, 176}, {50, 176}, {12, 167});
    p.close();
    return p;
  }();
  ui::Path highlight = [] {
    ui::Path p;
    p.moveTo({16, 144});
    p.cubicTo({52, 152}, {116, 152}, {152, 144});
    return p;
  }();
};

const RibbonShapes& ribbonShapes() {
  static const RibbonShapes shapes;
  return shapes;
}

// Only the pewter ribbon depends on the colour scheme; an earned one looks the same in light and
// dark.
const MVBadgeColor::Ribbon& ribbonColors(const MVBadgeEmblemLook& look) {
  if (look.earned) return MVBadgeColor::ribbonEarned;
  return look.scheme == ui::ColorScheme::dark ? MVBadgeColor::ribbonPewterDark
                                              : MVBadgeColor::ribbonPewterLight;
}

void drawUnit(ui::GraphicsContext& g, const std::string& unit, const MVBadgeEmblemLook& look) {
  const std::string word = platform::text::uppercased(unit);
  const ui::Color ink = look.metal->ink.opacity(look.earned ? 1 : 0.7);
  // Tracking grows with the point size, so the word's width is close to proportional to it, which
  // is what lets badgeUnitSize fit the word by a simple ratio.
  const auto set = [&](double points) {
    return g.resolve(word, emblemFont(faceName(MVFace::nunitoBlack), points), ink,
                     {.tracking = 0.12 * points}, 1000.0);
  };
  // Measured after uppercasing, since capitals have their own width. A word 140 wide at 17 points
  // is set again at 17 × 112 / 140 = 13.6; one that fits keeps the first result.
  ui::ResolvedText text = set(kUnitPoints);
  const double points = badgeUnitSize(text.size().width);
  if (points != kUnitPoints) text = set(points);
  g.draw(text, {84, 160});
}

void drawRibbon(ui::GraphicsContext& g, const std::string& unit, const MVBadgeEmblemLook& look) {
  const RibbonShapes& s = ribbonShapes();
  const MVBadgeColor::Ribbon& r = ribbonColors(look);
  // Painted back to front: the tails run 12 units under the band on each side, and the band hides
  // those ends. The same band moved down by 3 in a tail colour gives it a lower edge.
  g.fill(s.tails, ui::Shading::linearGradient({{r[2], 0}, {r[3], 1}}, P{0, 150}, P{0, 178}));
  g.fill(s.folds, r[4]);
  g.save();
  g.translateBy(0, 3);
  g.fill(s.band, r[3]);
  g.restore();
  g.fill(s.band, ui::Shading::linearGradient({{r[0], 0}, {r[1], 1}}, P{0, 140}, P{0, 175}));
  g.stroke(s.highlight, ui::Color::white().opacity(look.earned ? 0.9 : 0.35),
           internal::line(2.5, ui::LineCap::round));
  // Trimming only decides whether there is anything to draw; the word itself is set as given,
  // apart from the capitals.
  if (look.large && !platform::text::trimmed(unit).empty()) drawUnit(g, unit, look);
}

// ---- flag ----------------------------------------------------------------------------------

struct FlagShapes {
  ui::Path pole = [] {
    ui::Path p = ui::roundedRectPath({55, 50, 9, 102}, ui::CornerRadii::all(4.5),
                                     ui::RoundedCornerStyle::continuous);
    p.addEllipse({52, 42, 15, 15});
    return p;
  }();
  ui::Path cloth = [] {
    ui::Path p;
    p.moveTo({64, 56});
    p.cubicTo({84, 48}, {104, 64}, {128, 55});
    p.lineTo({115, 78});
    p.lineTo({128, 101});
    p.cubicTo({104, 110}, {84, 94}, {64, 102});
    p.close();
    return p;
  }();
};

const FlagShapes& flagShapes() {
  static const FlagShapes shapes;
  return shapes;
}

void drawFlag(ui::GraphicsContext& g, const std::string& text, const EmblemInk& ink,
              const std::string& displayFace) {
  const FlagShapes& s = flagShapes();
  const ui::StrokeStyle outline = internal::line(10, ui::LineCap::round, ui::LineJoin::round);
  embossed(
      g,
      [&] {
        // A stroke of 10 is centred on the outline, so 5 of it shows outside the shape; the fill
        // closes the inside.
        for (const ui::Path* part : {&s.pole, &s.cloth}) {
          g.stroke(*part, ink.edge, outline);
          g.fill(*part, ink.edge);
        }
      },
      [&] {
        // 42 is the top of the pole's ball and 152 the pole's foot, so pole and cloth are lit as
        // one piece.
        const ui::Shading front = topToBottom(ink, 42, 152);
        g.fill(s.pole, front);
        g.fill(s.cloth, front);
      });
  // A blank text still leaves a complete flag, because the cloth is already painted.
  if (platform::text::trimmed(text).empty()) return;
  const double points = platform::text::characterCount(text) < 3 ? 30 : 24;
  g.draw(g.resolve(text, emblemFont(displayFace, points), ink.edge), {96, 78});
}

// ---- trophy --------------------------------------------------------------------------------

struct TrophyShapes {
  ui::Path handles = [] {
    ui::Path p;
    p.moveTo({55, 64});
    p.cubicTo({36, 60}, {34, 88}, {60, 94});
    p.moveTo({113, 64});
    p.cubicTo({132, 60}, {134, 88}, {108, 94});
    return p;
  }();
  ui::Path cup = [] {
    ui::Path p;
    p.moveTo({54, 54});
    p.lineTo({114, 54});
    p.lineTo({112, 80});
    p.cubicTo({110, 101}, {99, 113}, {88, 116});
    p.lineTo({88, 128});
    p.lineTo({100, 128});
    p.cubicTo({104, 128}, {106, 130}, {106, 134});
    p.lineTo({106, 142});
    p.lineTo({62, 142});
    p.lineTo({62, 134});
    p.cubicTo({62, 130}, {64, 128}, {68, 128});
    p.lineTo({80, 128});
    p.lineTo({80, 116});
    p.cubicTo({69, 113}, {58, 101}, {56, 80});
    p.close();
    return p;
  }();
  // A regular star centred on (84, 80), with outer radius 13 and inner radius 5.6: the second tip
  // is at x = 84 + 13 × sin 72° ≈ 96.36.
  ui::Path star = polygon({{84, 67},
                           {87.2916, 75.4695},
                           {96.3637, 75.9828},
                           {89.3259, 81.7305},
                           {91.6412, 90.5172},
                           {84, 85.6},
                           {76.3588, 90.5172},
                           {78.6741, 81.7305},
                           {71.6363, 75.9828},
                           {80.7084, 75.4695}});
};

const TrophyShapes& trophyShapes() {
  static const TrophyShapes shapes;
  return shapes;
}

void drawTrophy(ui::GraphicsContext& g, const EmblemInk& ink, const MVBadgeEmblemLook& look) {
  const TrophyShapes& s = trophyShapes();
  embossed(
      g,
      [&] {
        // The handles are open curves, so they are stroked, never filled: 19 under the face's 9
        // leaves 5 of edge on either side. The cup follows and covers their inner ends.
        g.stroke(s.handles, ink.edge, internal::line(19, ui::LineCap::round));
        g.stroke(s.cup, ink.edge, internal::line(10, ui::LineCap::round, ui::LineJoin::round));
        g.fill(s.cup, ink.edge);
      },
      [&] {
        const ui::Shading front = topToBottom(ink, 54, 142);
        g.stroke(s.handles, front, internal::line(9, ui::LineCap::round));
        g.fill(s.cup, front);
      });
  const MVBadgeMetal& m = *look.metal;
  // Outside embossed, so the star lies flat on the cup with no edge or drop.
  g.fill(s.star, (look.earned ? m.face : m.rimShade).opacity(ink.opacity));
}

}  // namespace

double badgeNumberSize(std::size_t characters) {
  if (characters <= 1) return 76;
  if (characters == 2) return 68;
  if (characters == 3) return 54;
  return 44;
}

double badgeUnitSize(double width) {
  // Written as a negation so that NaN and infinity also fall back to the full size.
  if (!(std::isfinite(width) && width > kUnitRoom)) return kUnitPoints;
  return kUnitPoints * kUnitRoom / width;
}

void drawBadgeEmblem(ui::GraphicsContext& g, const MVBadgeFace& face,
                     const MVBadgeEmblemLook& look) {
  // The helpers below dereference the metal, so this check must stay ahead of them.
  if (!look.metal) return;
  const EmblemInk ink = emblemInk(look);
  if (const auto* days = std::get_if<MVBadgeDays>(&face)) {
    drawNumber(g, days->number, ink, look.displayFace);
    drawRibbon(g, days->unit, look);
  } else if (const auto* flag = std::get_if<MVBadgeFlag>(&face)) {
    drawFlag(g, flag->text, ink, look.displayFace);
  } else {
    // Takes whatever is neither days nor flag, so a new face type would be drawn as a trophy until
    // it gets a branch of its own.
    drawTrophy(g, ink, look);
  }
}

void drawBadgePadlock(ui::GraphicsContext& g) {
  // Disc, shackle, body and keyhole all centre on x = 128. The keyhole is painted last in the
  // disc's colour, so it looks cut through the white body.
  g.fill(internal::ellipse(105, 161, 46, 46), MVBadgeColor::padlockShadow);
  g.fill(internal::ellipse(105, 157, 46, 46), MVBadgeColor::padlockDisc);
  ui::Path shackle;
  shackle.moveTo({121, 176});
  shackle.lineTo({121, 170});
  shackle.cubicTo({121, 161}, {135, 161}, {135, 170});
  shackle.lineTo({135, 176});
  g.stroke(shackle, ui::Color::white(), internal::line(4, ui::LineCap::round));
  g.fill(internal::rounded(117, 176, 22, 16, 4), ui::Color::white());
  g.fill(internal::ellipse(125.4, 180.9, 5.2, 5.2), MVBadgeColor::padlockDisc);
}

}  // namespace MarvaneDesign
