#include "agent/kit/challenge/badge.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "agent/kit/challenge/badge_emblems.hpp"
#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kBadgeDesignWidth = 168;
constexpr double kBadgeDesignHeight = 216;
constexpr double kBadgeLargeFrom = 56;
constexpr double kBadgeMediumFrom = 40;
constexpr double kBadgeGrooveScale = 0.865;
constexpr double kBadgeFaceScale = 0.8;

using P = ui::Point;

// The outer shield, symmetric about x = 84.
ui::Path outerShield() {
  ui::Path p;
  p.moveTo({84, 10});
  p.cubicTo({106, 10}, {130, 18}, {150, 25});
  p.cubicTo({155.3, 27}, {158, 31}, {158, 37});
  p.lineTo({157, 98});
  p.cubicTo({155, 146}, {128, 182}, {84, 207});
  p.cubicTo({40, 182}, {13, 146}, {11, 98});
  p.lineTo({10, 37});
  p.cubicTo({10, 31}, {12.7, 27}, {18, 25});
  p.cubicTo({38, 18}, {62, 10}, {84, 10});
  p.close();
  return p;
}

// The shield scaled by `s` about (84, 102).
ui::Path shieldScaled(double s) {
  return outerShield().transformed(ui::Transform::translation(-84, -102)
                                       .concatenating(ui::Transform::scale(s, s))
                                       .concatenating(ui::Transform::translation(84, 102)));
}

struct BadgeShapes {
  ui::Path outer = outerShield();
  ui::Path groove = shieldScaled(kBadgeGrooveScale);
  ui::Path face = shieldScaled(kBadgeFaceScale);
  ui::Path shadow;  // the face shield less itself moved down by 7, even-odd in the face
  ui::Path light;   // the face shield less itself moved up by 4
  ui::Path gloss;   // the ellipse that meets the face shield in its gloss
  ui::Path ray;     // one ray, pointing up from the origin
  ui::Path sheen;   // the slanted stripe of light
  ui::Path glint;   // the open curve of the rim's glint
  ui::Path glintDot;
  ui::Path groundShadow;
};

ui::Path faceLess(const ui::Path& face, double dy) {
  ui::Path p = face;
  p.addPath(face.transformed(ui::Transform::translation(0, dy)));
  p.evenOdd = true;
  return p;
}

const BadgeShapes& badgeShapes() {
  static const BadgeShapes shapes = [] {
    BadgeShapes s;
    s.shadow = faceLess(s.face, 7);
    s.light = faceLess(s.face, -4);
    s.gloss.addEllipse({-30, -50, 180, 154});
    s.ray.addLines({{0, 0}, {-9, -140}, {9, -140}});
    s.ray.close();
    s.sheen.addLines({{70, 0}, {100, 0}, {40, 216}, {10, 216}});
    s.sheen.close();
    s.glint.moveTo({19, 58});
    s.glint.cubicTo({19, 44}, {24, 34}, {44, 27});
    s.glintDot.addEllipse({16, 64, 6, 6});
    s.groundShadow.addEllipse({-54, -54, 108, 108});
    return s;
  }();
  return shapes;
}

// A four-pointed star about (cx, cy) of radius r.
ui::Path sparkle(double cx, double cy, double r) {
  const double k = 0.18 * r;
  ui::Path p;
  p.moveTo({cx, cy - r});
  p.cubicTo({cx + k, cy - k}, {cx + k, cy - k}, {cx + r, cy});
  p.cubicTo({cx + k, cy + k}, {cx + k, cy + k}, {cx, cy + r});
  p.cubicTo({cx - k, cy + k}, {cx - k, cy + k}, {cx - r, cy});
  p.cubicTo({cx - k, cy - k}, {cx - k, cy - k}, {cx, cy - r});
  p.close();
  return p;
}

struct BadgePaint {
  MVBadge badge;
  const MVBadgeMetal* metal;
  bool dark;
  bool large;
  bool medium;
  std::string displayFace;
};

ui::Shading vertical(std::vector<ui::GradientStop> stops, double from, double to) {
  return ui::Shading::linearGradient(std::move(stops), P{0, from}, P{0, to});
}

std::vector<ui::GradientStop> even(const std::vector<ui::Color>& colors) {
  std::vector<ui::GradientStop> stops;
  const double last = colors.size() > 1 ? static_cast<double>(colors.size() - 1) : 1;
  for (std::size_t i = 0; i < colors.size(); ++i)
    stops.push_back({colors[i], static_cast<double>(i) / last});
  return stops;
}

void paintGround(ui::GraphicsContext& g, const BadgePaint& b) {
  const BadgeShapes& s = badgeShapes();
  const double tx = b.badge.tilt.x;
  g.save();
  g.translateBy(84 + 6 * tx, 211);
  g.scaleBy(1, 0.14);
  const ui::Color shade = ui::Color::black().opacity(b.dark ? 0.5 : 0.24);
  g.fill(s.groundShadow,
         ui::Shading::radialGradient(even({shade, ui::Color::black().opacity(0)}), {0, 0}, 0, 54));
  g.restore();
}

// What of the medal stays as it is while it tilts: for a tilting badge, a layer that keeps
// its pixels, composited again at each frame rather than its fills, strokes and text drawn
// again (its items are the same whatever the tilt, so the renderer finds them unchanged).
void paintStill(ui::GraphicsContext& g, const BadgePaint& b,
                const std::function<void(ui::GraphicsContext&)>& content) {
  if (b.badge.motion == MVBadge::Motion::tilting) {
    g.drawLayer(ui::GraphicsContext::KeepsPixels::yes, content);
    return;
  }
  g.save();
  content(g);
  g.restore();
}

void paintRim(ui::GraphicsContext& g, const BadgePaint& b) {
  const BadgeShapes& s = badgeShapes();
  const MVBadgeMetal& m = *b.metal;
  g.save();
  g.translateBy(-7 * b.badge.tilt.x, 8 + 2 * b.badge.tilt.y);
  g.fill(s.outer, vertical(even({m.rimShade, m.deep}), 10, 207));
  g.restore();
  paintStill(g, b, [&](ui::GraphicsContext& still) {
    still.fill(
        s.outer,
        vertical({{m.light, 0}, {m.rim, 0.2}, {m.rimShade, 0.6}, {m.rim, 0.84}, {m.rimShade, 1}},
                 10, 207));
    still.save();
    still.clip(s.outer);
    still.stroke(
        s.outer,
        vertical(even({ui::Color::white().opacity(0.85), ui::Color::white().opacity(0)}), 10, 70),
        internal::line(5));
    still.restore();
    still.fill(s.groove, vertical(even({m.deep, m.rimShade, m.light}), 22, 196));
  });
}

void paintFace(ui::GraphicsContext& g, const BadgePaint& b) {
  const BadgeShapes& s = badgeShapes();
  const MVBadgeMetal& m = *b.metal;
  const ui::Point tilt = b.badge.tilt;
  g.fill(s.face, ui::Shading::radialGradient({{m.faceLight, 0}, {m.face, 0.45}, {m.faceDeep, 1}},
                                             {64 + 18 * tilt.x, 50 + 12 * tilt.y}, 0, 165));
  paintStill(g, b, [&](ui::GraphicsContext& still) {
    still.clip(s.face);
    if (b.badge.earned && b.medium) {
      for (int i = 0; i < 18; ++i) {
        still.save();
        still.translateBy(84, 92);
        still.rotate((20.0 * i + 4) * internal::kDegrees);
        still.fill(s.ray, ui::Color::white().opacity(0.075));
        still.restore();
      }
    }
    still.fill(s.shadow, m.deep.opacity(0.42));
    still.fill(s.light, ui::Color::white().opacity(0.3));
    still.fill(
        s.gloss,
        vertical(even({ui::Color::white().opacity(0.34), ui::Color::white().opacity(0)}), 28, 104));
  });
  g.save();
  g.clip(s.outer);
  g.translateBy(70 * tilt.x, 0);
  g.fill(s.sheen, ui::Shading::linearGradient(
                      even({ui::Color::white().opacity(0), ui::Color::white().opacity(0.16),
                            ui::Color::white().opacity(0)}),
                      {40, 0}, {110, 40}));
  g.restore();
}

void paintMarks(ui::GraphicsContext& g, const BadgePaint& b) {
  if (!b.badge.earned) {
    drawBadgePadlock(g);
    return;
  }
  if (!b.medium) return;
  g.fill(sparkle(36, 46, 9), ui::Color::white());
  if (b.badge.rarity >= MVBadgeRarity::epic) g.fill(sparkle(138, 120, 6.5), ui::Color::white());
  if (b.badge.rarity == MVBadgeRarity::legendary) g.fill(sparkle(118, 34, 5), ui::Color::white());
}

void paintBadge(ui::GraphicsContext& g, ui::Size size, const BadgePaint& b) {
  const double unit = size.width / kBadgeDesignWidth;
  if (!(std::isfinite(unit) && unit > 0)) return;
  g.scaleBy(unit, unit);
  paintGround(g, b);
  paintRim(g, b);
  paintFace(g, b);
  paintStill(g, b, [&](ui::GraphicsContext& still) {
    const BadgeShapes& s = badgeShapes();
    still.stroke(s.glint, ui::Color::white().opacity(0.9), internal::line(5, ui::LineCap::round));
    still.fill(s.glintDot, ui::Color::white().opacity(0.8));
    drawBadgeEmblem(still, b.badge.face,
                    {.metal = b.metal,
                     .earned = b.badge.earned,
                     .large = b.large,
                     .scheme = b.dark ? ui::ColorScheme::dark : ui::ColorScheme::light,
                     .displayFace = b.displayFace});
    paintMarks(still, b);
  });
}

// A width that is no number, or below none, lays out as no badge rather than a NaN frame.
double badgeWidth(double size) { return std::isfinite(size) && size > 0 ? size : 0; }

}  // namespace

std::optional<MVBadgeRarity> badgeRarity(int raw) {
  if (raw < 0 || raw > 3) return std::nullopt;
  return static_cast<MVBadgeRarity>(raw);
}

const MVBadgeMetal& badgeMetal(MVBadgeRarity rarity) {
  switch (rarity) {
    case MVBadgeRarity::rare:
      return MVBadgeColor::blue;
    case MVBadgeRarity::epic:
      return MVBadgeColor::violet;
    case MVBadgeRarity::legendary:
      return MVBadgeColor::gold;
    case MVBadgeRarity::standard:
      break;
  }
  return MVBadgeColor::bronze;
}

const MVBadgeMetal& lockedBadgeMetal(ui::ColorScheme scheme) {
  return scheme == ui::ColorScheme::dark ? MVBadgeColor::pewterDark : MVBadgeColor::pewterLight;
}

const ui::Color& badgeTint(MVBadgeRarity rarity) { return badgeMetal(rarity).rim; }

double MVBadge::height(double size) {
  return std::round(badgeWidth(size) * kBadgeDesignHeight / kBadgeDesignWidth);
}

ui::View MVBadge::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const bool dark = env.colorScheme == ui::ColorScheme::dark;
  const double width = badgeWidth(size);
  BadgePaint paint{.badge = *this,
                   .metal = earned ? &badgeMetal(rarity) : &lockedBadgeMetal(env.colorScheme),
                   .dark = dark,
                   .large = width >= kBadgeLargeFrom,
                   .medium = width >= kBadgeMediumFrom,
                   .displayFace = displayFontName(env.get<appLanguage>())};
  return ui::Canvas([paint](ui::GraphicsContext& g, ui::Size s) { paintBadge(g, s, paint); })
      .frame(width, height(width))
      .accessibilityElement()
      .accessibilityLabel(description)
      .accessibilityAddTraits(ui::AccessibilityTrait::image);
}

}  // namespace MarvaneDesign
