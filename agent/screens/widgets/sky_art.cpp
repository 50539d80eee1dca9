/*
 * Paints two landscapes back to front, so each layer covers the one before: sky, sun or moon,
 * hills, then growth. A card places things by fractions of its size and sizes its plants by its
 * shorter side, while the world is drawn in a fixed 350 by 280 design under a translated and
 * scaled context. Both take their colours from one palette per sky slot and share the hill, tuft
 * and flower helpers. MVSceneSpec supplies a card's hill lines and the mascot's box, and its span
 * decides which plants are left out. The same filter serves the painting and decorationAnchors, so
 * the two agree.
 */
#include "agent/screens/widgets/sky_art.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::EmberStage;
using MarvaneCore::SkySlot;

namespace {

// About 0.55, so the near hill shows through the front one in both the card and the world.
constexpr double kFrontOpacity = 140.0 / 255;
constexpr double kCardUnit = 170;  // a card's point, in a 170-point card

// The slot is passed as its number, so the order of SkySlot and the numbering skyPalette expects
// must stay in step.
MVWidgetColor::SkyPalette palette(SkySlot slot) {
  return MVWidgetColor::skyPalette(static_cast<int>(slot));
}

ui::Path circle(ui::Point c, double r) {
  ui::Path p;
  p.addEllipse({c.x - r, c.y - r, 2 * r, 2 * r});
  return p;
}

// A hill: from its left point along cubic curves, then down to the bottom corners and closed.
struct HillCurve {
  // The end point comes first here, while cubicTo takes it last; the brace lists in the hill calls
  // depend on this order.
  ui::Point end, c1, c2;
};
// The start must lie on x = 0 and the last curve must end on x = size.width: the closing sides
// then run straight down the right edge and back up the left one.
ui::Path hill(ui::Point start, std::initializer_list<HillCurve> curves, ui::Size size) {
  ui::Path p;
  p.moveTo(start);
  for (const auto& c : curves) p.cubicTo(c.c1, c.c2, c.end);
  p.lineTo({size.width, size.height});
  p.lineTo({0, size.height});
  p.close();
  return p;
}

void paintHills(ui::GraphicsContext& g, SkySlot slot, const MVSceneSpec& s, ui::Size size) {
  const double W = size.width, H = size.height, f = s.far, n = s.near;
  const auto colors = palette(slot);
  g.fill(hill({0, (f + 0.08) * H},
              {{{0.75 * W, (f + 0.03) * H}, {0.25 * W, (f + 0.02) * H}, {0.55 * W, (f - 0.01) * H}},
               {{W, f * H}, {0.88 * W, (f + 0.06) * H}, {0.95 * W, (f + 0.01) * H}}},
              size),
         colors.farHill);
  g.fill(hill({0, (n + 0.05) * H},
              {{{0.82 * W, (n + 0.02) * H}, {0.3 * W, (n - 0.01) * H}, {0.6 * W, (n - 0.03) * H}},
               {{W, (n + 0.04) * H}, {0.92 * W, (n + 0.04) * H}, {0.97 * W, (n + 0.05) * H}}},
              size),
         colors.nearHill);
  g.fill(hill({0, (n + 0.15) * H},
              {{{W, (n + 0.14) * H}, {0.3 * W, (n + 0.11) * H}, {0.6 * W, (n + 0.11) * H}}}, size),
         colors.front.opacity(kFrontOpacity));
}

ui::StrokeStyle roundLine(double width, ui::LineJoin join) {
  ui::StrokeStyle style;
  style.lineWidth = width;
  style.lineCap = ui::LineCap::round;
  style.lineJoin = join;
  return style;
}

// Two blades side by side, with the anchor at the left foot of the first, so the tuft spreads 9u
// to the right. A quadratic curve rises only half way to its control point: the blades stand 4u
// and 3u high, not 8u and 6u.
void paintTuft(ui::GraphicsContext& g, ui::Point at, double u, const ui::Color& ink) {
  ui::Path p;
  p.moveTo(at);
  p.quadTo({at.x + 2 * u, at.y - 8 * u}, {at.x + 4 * u, at.y});
  p.moveTo({at.x + 5 * u, at.y});
  p.quadTo({at.x + 7 * u, at.y - 6 * u}, {at.x + 9 * u, at.y});
  g.stroke(p, ink, roundLine(2.2 * u, ui::LineJoin::round));
}

// stemFrom and stemTo are y positions in the context, not lengths. The stem goes first so that the
// petals cover its upper end: they reach 6.2u from the head (3u out plus a radius of 3.2u). The
// heart comes last, over the point where the four petals meet.
void paintFlower(ui::GraphicsContext& g, ui::Point head, double stemFrom, double stemTo, double u,
                 const ui::Color& petal) {
  ui::Path stem;
  stem.moveTo({head.x, stemFrom});
  stem.lineTo({head.x, stemTo});
  g.stroke(stem, MVWidgetColor::stem, roundLine(1.8 * u, ui::LineJoin::miter));
  for (ui::Point d : {ui::Point{-3, 0}, ui::Point{3, 0}, ui::Point{0, -3}, ui::Point{0, 3}})
    g.fill(circle({head.x + d.x * u, head.y + d.y * u}, 3.2 * u), petal);
  g.fill(circle(head, 2 * u), MVWidgetColor::flowerHeart);
}

// One decoration of the card: what it is, where its anchor lies and from which stage it grows.
enum class Decoration { tuft, lowTuft, highFlower, lowFlower };
// petal stays null for tufts, but paintDecorations dereferences it for both flower kinds, so a
// flower's row must name a colour. It is a bare pointer, so that colour must outlive the table.
struct Planted {
  Decoration kind;
  double x;  // a fraction of the width
  EmberStage from;
  const ui::Color* petal = nullptr;
};

// Built once, on the first call. The row order is both the painting order and the order of
// decorationAnchors.
const std::vector<Planted>& planted() {
  static const std::vector<Planted> kPlanted{
      {Decoration::tuft, 0.06, EmberStage::flicker},
      {Decoration::tuft, 0.5, EmberStage::flicker},
      {Decoration::tuft, 0.93, EmberStage::flicker},
      {Decoration::lowTuft, 0.22, EmberStage::glow},
      {Decoration::lowTuft, 0.78, EmberStage::glow},
      {Decoration::highFlower, 0.14, EmberStage::flame, &MVWidgetColor::petalPink},
      {Decoration::highFlower, 0.86, EmberStage::flame, &MVWidgetColor::petalYellow},
      {Decoration::lowFlower, 0.32, EmberStage::blaze, &MVWidgetColor::petalYellow},
      {Decoration::lowFlower, 0.68, EmberStage::blaze, &MVWidgetColor::petalLilac},
  };
  return kPlanted;
}

// Picks the rows to paint; no stage and spark both give none. The mascot's span is 90% of
// emberWidth about its centre. With the ember spec at 170 by 170, the width is 88.4 and the centre
// 112.2, so the span runs from about 72.4 to 152: the tuft at 0.5 (x = 85) is left out and the one
// at 0.93 (x = 158.1) stays.
std::vector<Planted> growing(std::optional<EmberStage> grown, const MVSceneSpec& spec,
                             ui::Size size) {
  std::vector<Planted> out;
  if (!grown || *grown == EmberStage::spark) return out;
  const double centre = spec.emberCenter * size.width, half = 0.45 * spec.emberWidth;
  for (const Planted& p : planted()) {
    const double x = p.x * size.width;
    // Growth adds up: a later stage keeps what the earlier ones planted.
    if (MarvaneCore::stageNumber(*grown) < MarvaneCore::stageNumber(p.from)) continue;
    if (x >= centre - half && x <= centre + half) continue;
    out.push_back(p);
  }
  return out;
}

void paintDecorations(ui::GraphicsContext& g, SkySlot slot, std::optional<EmberStage> grown,
                      const MVSceneSpec& spec, ui::Size size) {
  // The shorter side sets the scale, so plants keep their shape on a wide card: 340 by 170 gives u
  // = 1, just as 170 by 170 does.
  const double u = std::min(size.width, size.height) / kCardUnit;
  // One level line for all the plants, which does not follow the hill's curve. The mascot's own
  // ground line is lower, at near + 0.05.
  const double ground = (spec.near + 0.02) * size.height;
  const ui::Color front = palette(slot).front;
  for (const Planted& p : growing(grown, spec, size)) {
    const double x = p.x * size.width;
    switch (p.kind) {
      case Decoration::tuft:
        paintTuft(g, {x, ground}, u, front);
        break;
      case Decoration::lowTuft:
        paintTuft(g, {x, ground + 2 * u}, u, front);
        break;
      case Decoration::highFlower:
        // Both flower kinds have the same build, a stem from 9u to 2u below the head; the low one
        // sits 2u further down. paintWorldGrowth keeps these distances too, as in 222, 231 and
        // 224.
        paintFlower(g, {x, ground - 2 * u}, ground + 7 * u, ground, u, *p.petal);
        break;
      case Decoration::lowFlower:
        paintFlower(g, {x, ground}, ground + 9 * u, ground + 2 * u, u, *p.petal);
        break;
    }
  }
}

}  // namespace

// The smaller limit wins, so the mascot fits both ways: 170 by 170 gives min(95.2, 88.4) = 88.4,
// while 100 by 200 gives min(56, 104) = 56.
MVSceneSpec MVSceneSpec::ember(ui::Size size) {
  return {0.6, 0.74, 0.66, std::min(0.56 * size.width, 0.52 * size.height), ui::Point{0.86, 0.13}};
}

// The mascot stands to the left and the sun sits in the top left corner. At 340 by 170 the width
// is min(102, 95.2) = 95.2.
MVSceneSpec MVSceneSpec::today(ui::Size size) {
  return {0.58, 0.74, 0.19, std::min(0.3 * size.width, 0.56 * size.height), ui::Point{0.065, 0.15}};
}

// The height is 1.12 times the width unless the card is too short. At 170 by 170 with ember, the
// ground is at 134.3 and the height is min(130.3, 99.0) = 99.0. A ground line less than 4 points
// down would make the first limit negative, hence the clamp.
double MVSceneSpec::emberHeight(ui::Size size) const {
  const double ground = size.height * (near + 0.05);
  return internal::nonNegative(std::min(ground - 4, 1.12 * emberWidth));
}

// Subtracting the clamped height keeps the box's bottom on the ground line even when the box is
// cut short. With ember at 170 by 170 the corner is at about (68, 35.3).
ui::Point MVSceneSpec::emberOrigin(ui::Size size) const {
  const double ground = size.height * (near + 0.05);
  return {size.width * emberCenter - emberWidth / 2, ground - emberHeight(size)};
}

ui::Rect MVSceneSpec::emberBox(ui::Size size) const {
  const ui::Point origin = emberOrigin(size);
  return {origin.x, origin.y, internal::nonNegative(emberWidth), emberHeight(size)};
}

namespace MVSkyArt {

// Top to bottom, the order in which paintSky hands them to its gradient stops.
std::array<ui::Color, 3> skyColors(SkySlot slot) {
  const auto p = palette(slot);
  return {p.top, p.middle, p.bottom};
}

std::array<ui::Color, 3> hillColors(SkySlot slot) {
  const auto p = palette(slot);
  return {p.farHill, p.nearHill, p.front};
}

// ink, alert and soft share the isDark test, so they change over together.
ui::Color ink(SkySlot slot) {
  return MarvaneCore::isDark(slot) ? ui::Color::white() : MVWidgetColor::ink;
}
ui::Color alert(SkySlot slot) {
  return MarvaneCore::isDark(slot) ? MVWidgetColor::alertOnDark : MVWidgetColor::alertOnLight;
}
ui::Color soft(SkySlot slot) {
  return MarvaneCore::isDark(slot) ? MVWidgetColor::softOnDark : MVWidgetColor::softOnLight;
}
// The world's ink and chips change at night alone, unlike the three above, which follow isDark.
ui::Color worldInk(SkySlot slot) {
  return slot == SkySlot::night ? ui::Color::white() : MVWidgetColor::ink;
}
ui::Color chipFill(SkySlot slot) {
  return slot == SkySlot::night ? MVWidgetColor::nightChip : MVWidgetColor::dayChip;
}

// The gradient runs straight down the full height, with the middle colour a little below half way,
// at 0.55.
void paintSky(ui::GraphicsContext& g, SkySlot slot, ui::Size size) {
  const auto c = skyColors(slot);
  ui::Path all;
  all.addRect({0, 0, size.width, size.height});
  g.fill(all, ui::Shading::linearGradient({{c[0], 0}, {c[1], 0.55}, {c[2], 1}}, {0, 0},
                                          {0, size.height}));
}

// The centre and radius are in points. Morning, day and evening return from the switch; only night
// goes on to the moon and stars, so hideStars has no effect on the other slots.
void paintSun(ui::GraphicsContext& g, SkySlot slot, ui::Size size, bool hideStars, ui::Point c,
              double r) {
  switch (slot) {
    case SkySlot::morning:
      g.fill(circle(c, r), MVWidgetColor::morningSun);
      g.fill(circle(c, 0.65 * r), MVWidgetColor::morningSunHeart);
      return;
    case SkySlot::day:
      g.fill(circle(c, r), MVWidgetColor::daySun);
      return;
    case SkySlot::evening:
      g.fill(circle(c, 1.1 * r), MVWidgetColor::eveningSun);
      return;
    case SkySlot::night:
      break;
  }
  // The crescent: the moon's disc less a disc up and to the right of it.
  ui::Path crescent = circle(c, r);
  // Even-odd filling leaves out the overlap of the two discs but would also paint the part of the
  // second disc that sticks out past the moon. The clip to the moon's disc removes that part, and
  // the restore lifts the clip before the stars are drawn.
  crescent.addPath(circle({c.x + 0.55 * r, c.y - 0.42 * r}, 0.82 * r));
  crescent.evenOdd = true;
  g.save();
  g.clip(circle(c, r));
  g.fill(crescent, MVWidgetColor::moon);
  g.restore();
  if (hideStars) return;
  // Stars scale with the shorter side, 1.19 points in radius at 170, while their places are
  // fractions of the whole size.
  const double starR = 0.007 * std::min(size.width, size.height);
  for (ui::Point at : {ui::Point{0.18, 0.12}, ui::Point{0.42, 0.07}, ui::Point{0.58, 0.2},
                       ui::Point{0.3, 0.3}, ui::Point{0.72, 0.1}})
    g.fill(circle({at.x * size.width, at.y * size.height}, starR), MVWidgetColor::star);
}

void paintCard(ui::GraphicsContext& g, SkySlot slot, std::optional<EmberStage> grown,
               const MVSceneSpec& spec, ui::Size size) {
  paintSky(g, slot, size);
  // Without a sun position the stars are skipped too, since paintSun draws them. The hills come
  // afterwards and can cover a low sun.
  if (spec.sun)
    paintSun(g, slot, size, false, {spec.sun->x * size.width, spec.sun->y * size.height},
             0.085 * std::min(size.width, size.height));
  paintHills(g, slot, spec, size);
  paintDecorations(g, slot, grown, spec, size);
}

double worldScale(ui::Size size) {
  const double w = internal::nonNegative(size.width), h = internal::nonNegative(size.height);
  if (h >= w * 280 / 350) return w / 350;
  return std::max(w / 350, h / 280);
}

void paintTree(ui::GraphicsContext& g, const MVTreeLook& look, ui::Point at, double scale) {
  const bool fruit = look.fruit, star = look.star, night = look.night;
  // Adds the circle that fits a square box, given the box's top left corner and side: (-10.6,
  // -32.6) with side 5.2 is a fruit centred on (-8, -30).
  const auto square = [](double x, double y, double side) {
    ui::Path p;
    p.addEllipse({x, y, side, side});
    return p;
  };
  const auto polygon = [](std::initializer_list<ui::Point> points) {
    ui::Path p;
    p.addLines(std::vector<ui::Point>(points));
    p.close();
    return p;
  };
  g.save();
  // Moving before scaling keeps `at` in the caller's units. The tree is drawn upward from its foot
  // at the origin, so its heights are negative: with the foot at y = 176 and a scale of 0.85, the
  // star's tip lands at 176 - 58 * 0.85 = 126.7.
  g.translateBy(at.x, at.y);
  g.scaleBy(scale, scale);
  g.fill(polygon({{-3, 0}, {-2, -26}, {2, -26}, {3, 0}}), MVWidgetColor::trunk);
  g.fill(square(-15, -49, 30), night ? MVWidgetColor::leafNightDark : MVWidgetColor::leafDayDark);
  const ui::Color light = night ? MVWidgetColor::leafNightLight : MVWidgetColor::leafDayLight;
  g.fill(square(-19, -38, 20), light);
  g.fill(square(-2, -40, 22), light);
  g.fill(square(-10, -50, 20), light);
  if (fruit)
    for (ui::Point p : {ui::Point{-10.6, -32.6}, ui::Point{3.4, -40.6}, ui::Point{7.4, -29.6},
                        ui::Point{-4.6, -26.6}})
      g.fill(square(p.x, p.y, 5.2), MVWidgetColor::fruit);
  // Painted last because its lower points, down to -43, overlap the crown, whose top is at -50.
  if (star)
    g.fill(polygon({{0, -58},
                    {2.4, -53},
                    {8, -52.4},
                    {3.8, -48.6},
                    {5, -43},
                    {0, -45.8},
                    {-5, -43},
                    {-3.8, -48.6},
                    {-8, -52.4},
                    {-2.4, -53}}),
           MVWidgetColor::gold);
  g.restore();
}

namespace {

// Works in design points, so it must run under paintWorld's transform. The shapes keep paintSun's
// ratios: the moon has radius 17 about (308, 46), and the disc cut from it has radius 0.82 * 17 =
// 13.94 about (317.35, 38.86).
void paintWorldSun(ui::GraphicsContext& g, SkySlot slot) {
  const auto disc = [](double x, double y, double side) {
    ui::Path p;
    p.addEllipse({x, y, side, side});
    return p;
  };
  switch (slot) {
    case SkySlot::morning:
      g.fill(disc(275, 101, 34), MVWidgetColor::morningSun);
      g.fill(disc(280.95, 106.95, 22.1), MVWidgetColor::morningSunHeart);
      return;
    case SkySlot::day:
      g.fill(disc(282, 26, 36), MVWidgetColor::daySun);
      return;
    case SkySlot::evening:
      g.fill(disc(44, 126, 40), MVWidgetColor::eveningSun);
      return;
    case SkySlot::night:
      break;
  }
  ui::Path crescent = disc(291, 29, 34);
  crescent.addPath(disc(303.41, 24.92, 27.88));
  crescent.evenOdd = true;
  g.save();
  g.clip(disc(291, 29, 34));
  g.fill(crescent, MVWidgetColor::moon);
  g.restore();
  struct Star {
    double x, y, side, opacity;
  };
  for (const Star& s :
       {Star{198.7, 24.7, 2.6, 0.8}, Star{245, 61, 2, 0.6}, Star{160.8, 68.8, 2.4, 0.55},
        Star{266.6, 90.6, 2.8, 0.7}, Star{129.1, 29.1, 1.8, 0.5}, Star{337, 95, 2, 0.55}})
    g.fill(disc(s.x, s.y, s.side), MVWidgetColor::worldStar.opacity(s.opacity));
}

// Expects a stage past spark, which paintWorld checks. The tree goes first, so tufts and flowers
// lie over it. The plants take a unit of 1 because the context is already scaled.
void paintWorldGrowth(ui::GraphicsContext& g, SkySlot slot, EmberStage grown) {
  const int n = MarvaneCore::stageNumber(grown);
  const auto from = [n](EmberStage s) { return n >= MarvaneCore::stageNumber(s); };
  const ui::Color front = palette(slot).front;
  // Fruit stays on from the sun stage onward, but the star is tied to starfire alone by an
  // equality test.
  if (from(EmberStage::beacon))
    paintTree(g,
              {.fruit = from(EmberStage::sun),
               .star = grown == EmberStage::starfire,
               .night = slot == SkySlot::night},
              {40, 176}, 0.85);
  if (from(EmberStage::flicker))
    for (ui::Point p : {ui::Point{28, 222}, ui::Point{246, 214}, ui::Point{318, 224}})
      paintTuft(g, p, 1, front);
  if (from(EmberStage::glow))
    for (ui::Point p : {ui::Point{70, 212}, ui::Point{292, 220}}) paintTuft(g, p, 1, front);
  if (from(EmberStage::flame)) {
    paintFlower(g, {44, 222}, 231, 224, 1, MVWidgetColor::petalPink);
    paintFlower(g, {268, 214}, 223, 216, 1, MVWidgetColor::petalYellow);
  }
  if (from(EmberStage::blaze)) {
    paintFlower(g, {84, 214}, 223, 216, 1, MVWidgetColor::petalYellow);
    paintFlower(g, {300, 222}, 231, 224, 1, MVWidgetColor::petalPink);
    paintFlower(g, {22, 236}, 245, 238, 1, MVWidgetColor::petalLilac);
  }
}

}  // namespace

void paintWorld(ui::GraphicsContext& g, SkySlot slot, std::optional<EmberStage> grown,
                ui::Size size) {
  // The sky is painted before the transform, so it also fills the space above the design.
  paintSky(g, slot, size);
  const double s = worldScale(size);
  g.save();
  // Centres the design across and rests it on the bottom edge. At 350 by 400 the scale is 1 and
  // the design moves down by 120; on a size shorter than the scaled design the shift is negative
  // and its top goes past the upper edge.
  g.translateBy((size.width - 350 * s) / 2, size.height - 280 * s);
  g.scaleBy(s, s);
  paintWorldSun(g, slot);
  const ui::Size design{350, 280};
  const auto colors = palette(slot);
  g.fill(hill({0, 182}, {{{206, 160}, {60, 160}, {128, 150}}, {{350, 140}, {262, 167}, {312, 152}}},
              design),
         colors.farHill);
  g.fill(hill({0, 218}, {{{238, 206}, {70, 198}, {160, 194}}, {{350, 218}, {290, 214}, {326, 220}}},
              design),
         colors.nearHill);
  g.fill(hill({0, 246}, {{{350, 244}, {90, 232}, {200, 232}}}, design),
         colors.front.opacity(kFrontOpacity));
  if (grown && *grown != EmberStage::spark) paintWorldGrowth(g, slot, *grown);
  g.restore();
}

// Runs the same filter as the painting, and the results keep the table's order rather than running
// left to right: the tuft at 0.93 comes before the one at 0.22.
std::vector<double> decorationAnchors(std::optional<EmberStage> grown, const MVSceneSpec& spec,
                                      ui::Size size) {
  std::vector<double> xs;
  for (const Planted& p : growing(grown, spec, size)) xs.push_back(p.x * size.width);
  return xs;
}

}  // namespace MVSkyArt

}  // namespace MarvaneWidgets
