/*
 * Paints one frame of the brain scene back to front: wash, ring, ground shadow, brain, sparkles.
 * Three coordinate spaces are nested: the stage, the brain's box placed at (97, 28) on it, and the
 * brain's own units, which are 1.2 points each and in which the paths are written. Each part that
 * moves the context or clips it saves and restores around itself, so the next part starts again
 * from the stage. Paths are parsed once, on first use, and then shared by later frames.
 */
#include "agent/screens/stories/brain_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/story_colors.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/screens/stories/day_pill.hpp"
#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

namespace Ink = MarvaneDesign::MVStoryColor;
using internal::clamp01;
using internal::ease;
constexpr double kBrainPi = std::numbers::pi;
// The centre of the spreads, in brain units. The five streams also start at 128, 112 in their path
// text, so moving the middle means editing those too.
const ui::Point kBrainMiddle{128, 112};
// The box drawShade stretches its light over, in brain units. It is typed in rather than measured,
// so a new outline path needs a new box.
const ui::Rect kOutlineBox{10.4, 11.1509, 218.0154, 156.1162};

ui::Color colorOf(const MVRGBA& c) { return ui::Color::rgb(c.r, c.g, c.b, c.a); }

ui::Path parsed(std::string_view d) { return MarvaneDesign::MVSVGPath::parse(d); }

// Our own side view of a brain: a cloud of rounded bumps from the lower left, its lowest
// bumps between x 94 and 146, meeting the stem and the lobe at its lower back.
const ui::Path& outlinePath() {
  static const ui::Path p = parsed(
      "M62 152C36 156 12 140 14 116C4 100 8 76 24 68C14 50 30 28 52 30C60 12 90 8 104 20"
      "C118 8 146 8 156 22C172 10 202 16 206 36C226 40 232 66 220 80C232 96 226 124 206 130"
      "C210 148 190 160 172 154C162 168 140 172 128 164C116 172 96 170 94 158"
      "C84 160 70 158 62 152Z");
  return p;
}
const ui::Path& stemPath() {
  static const ui::Path p = parsed("M138 156L156 156L158 186C158 194 140 194 140 186Z");
  return p;
}
const ui::Path& lobePath() {
  static const ui::Path p = parsed("M150 150C150 136 204 132 208 152C210 170 156 176 150 150Z");
  return p;
}
const ui::Path& lobeLinesPath() {
  static const ui::Path p =
      parsed("M160 156C172 162 192 162 202 154M162 166C174 170 190 170 198 164");
  return p;
}
const ui::Path& foldsPath() {
  static const ui::Path p = parsed(
      "M118 26C108 46 128 60 116 80C106 96 124 108 112 126"
      "M58 124C86 112 116 118 146 104C160 98 176 102 190 112M38 78C50 68 60 82 74 72"
      "M32 102C44 94 56 106 70 98M66 46C72 58 88 54 90 66M148 40C158 54 174 46 180 60"
      "M140 72C152 80 166 70 180 82M198 70C204 82 194 92 204 102M84 142C100 134 116 146 134 136"
      "M82 86C92 94 86 104 96 110");
  return p;
}
const std::array<ui::Path, 5>& streamPaths() {
  static const std::array<ui::Path, 5> p{
      parsed("M128 112C110 96 84 84 54 70"), parsed("M128 112C132 84 150 60 172 40"),
      parsed("M128 112C150 112 182 96 208 84"), parsed("M128 112C108 122 78 130 46 128"),
      parsed("M128 112C120 80 108 56 98 34")};
  return p;
}

struct SparkleSpot {
  double x, y, size;
  const ui::Color* color;
  // Milliseconds after the sparkles begin. It also offsets the twinkle, so the four don't pulse
  // together.
  double delay;
};
const std::array<SparkleSpot, 4>& sparkleSpots() {
  static const std::array<SparkleSpot, 4> spots{{{18, 30, 22, &Ink::sparkleSun, 0},
                                                 {262, 8, 16, &Ink::sparkleLilac, 90},
                                                 {282, 150, 20, &Ink::brainLeaf, 180},
                                                 {150, -16, 14, &Ink::sparkleSky, 260}}};
  return spots;
}

ui::Path circle(ui::Point c, double r) {
  ui::Path p;
  p.addEllipse({c.x - r, c.y - r, 2 * r, 2 * r});
  return p;
}

ui::StrokeStyle line(double width, ui::LineCap cap, ui::LineJoin join) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = cap;
  s.lineJoin = join;
  return s;
}

// The end point of a path's last drawing element, where a growing stream has got to.
std::optional<ui::Point> lastPoint(const ui::Path& path) {
  // Walks backwards past any close, which has no point of its own. Each curve keeps its end point
  // after its control points, hence the different indexes. An empty path gives nothing.
  for (auto it = path.elements().rbegin(); it != path.elements().rend(); ++it) {
    switch (it->op) {
      case ui::Path::Op::move:
      case ui::Path::Op::line:
        return it->p[0];
      case ui::Path::Op::quad:
        return it->p[1];
      case ui::Path::Op::cubic:
        return it->p[2];
      case ui::Path::Op::close:
        break;
    }
  }
  return std::nullopt;
}

void fillSpreads(ui::GraphicsContext& g, const MVBrainFrame& f, bool body) {
  for (const MVBrainSpread& s : f.spreads) {
    // Skips spreads too small to see, and a solid share of zero, which the next line divides by.
    if (!(s.reach > 0.002) || !(s.solid > 0)) continue;
    // Dividing by the solid share makes the full-colour core end at 130 × reach, with the soft
    // edge lying outside it. With reach 0.5 and solid 0.8, r is 81.25: the core ends at 65, the
    // edge colour peaks at about 73 and the fade is over at 81.25.
    const double r = 130 * s.reach / s.solid;
    const ui::Color core = colorOf(body ? s.hue.body : s.hue.back);
    const ui::Color edge = colorOf(s.edge);
    g.fill(circle(kBrainMiddle, r), ui::Shading::radialGradient({{core, 0},
                                                                 {core, s.solid},
                                                                 {edge, (1 + s.solid) / 2},
                                                                 {colorOf(s.edge.withAlpha(0)), 1}},
                                                                kBrainMiddle, 0, r));
  }
}

void drawStreams(const MVBrainFrame& f, ui::GraphicsContext& g) {
  if (!(f.streams >= 0 && f.streamsAlpha > 0)) return;
  for (std::size_t i = 0; i < streamPaths().size(); ++i) {
    // Each stream starts 70 ms after the one before and grows for 650, the same numbers as
    // streamGap and streamGrowFor. At 395 ms the second stream is halfway through its time, and
    // the fifth is complete at 930.
    const double p = clamp01((f.streams - 70 * static_cast<double>(i)) / 650);
    const double e = ease(0.2, 0.6, 0.35, 1, p);
    if (e <= 0) continue;
    const ui::Path grown = streamPaths()[i].trimmed(0, e);
    g.stroke(grown, Ink::brainStream.opacity(f.streamsAlpha),
             line(4.6, ui::LineCap::round, ui::LineJoin::miter));
    // The bright tip leads the stream only while it grows and goes once the full length is
    // reached.
    if (e < 1)
      if (const auto tip = lastPoint(grown))
        g.fill(circle(*tip, 3.4), Ink::brainStreamTip.opacity(f.streamsAlpha));
  }
}

void drawShade(ui::GraphicsContext& g) {
  g.save();
  g.translateBy(kOutlineBox.x, kOutlineBox.y);
  g.scaleBy(kOutlineBox.width, kOutlineBox.height);
  ui::Path square;
  // In this space the outline's box is the unit square. The rectangle reaches one box beyond it on
  // every side, and the clip set by drawBrain trims the light to the brain's shape.
  square.addRect({-1, -1, 3, 3});
  const ui::Color& ink = Ink::brainInk;
  g.fill(square, ui::Shading::radialGradient(
                     {{ink.opacity(0), 0}, {ink.opacity(0), 0.5}, {ink.opacity(0.34), 1}},
                     {0.3, 0.22}, 0, 0.95));
  const ui::Color white = ui::Color::white();
  g.fill(square, ui::Shading::radialGradient(
                     {{white.opacity(0.62), 0}, {white.opacity(0.08), 0.55}, {white.opacity(0), 1}},
                     {0.28, 0.2}, 0, 0.7));
  g.restore();
}

void glint(ui::GraphicsContext& g, ui::Point about, double degrees, ui::Rect oval, double alpha) {
  g.save();
  // Moves the pivot to the origin, turns, then moves back, so the oval tilts about the given point
  // and not about the brain's corner.
  g.translateBy(about.x, about.y);
  g.rotate(degrees * kBrainPi / 180);
  g.translateBy(-about.x, -about.y);
  ui::Path p;
  p.addEllipse(oval);
  g.fill(p, ui::Color::white().opacity(alpha));
  g.restore();
}

void drawBrain(const MVBrainFrame& f, ui::GraphicsContext& g) {
  const ui::Color& ink = Ink::brainInk;
  const ui::StrokeStyle edge = line(3.2, ui::LineCap::butt, ui::LineJoin::round);
  g.fill(stemPath(), colorOf(f.under.back));
  g.fill(lobePath(), colorOf(f.under.back));
  // Each part gets its own save and restore because clips add up: without them the lobe's colour
  // would be limited to where it overlaps the stem.
  for (const ui::Path* part : {&stemPath(), &lobePath()}) {
    g.save();
    g.clip(*part);
    fillSpreads(g, f, false);
    g.restore();
  }
  g.stroke(stemPath(), ink.opacity(0.34), edge);
  g.stroke(lobePath(), ink.opacity(0.34), edge);
  g.stroke(lobeLinesPath(), ink.opacity(0.24), line(2.6, ui::LineCap::round, ui::LineJoin::miter));
  // Painted after the stem and lobe so that the body covers their upper ends.
  g.fill(outlinePath(), colorOf(f.under.body));
  g.save();
  g.clip(outlinePath());
  fillSpreads(g, f, true);
  drawStreams(f, g);
  drawShade(g);
  g.stroke(foldsPath(), ink.opacity(0.22), line(3.2, ui::LineCap::round, ui::LineJoin::miter));
  g.restore();
  if (f.sheen > 0) {
    glint(g, {72, 44}, -24, {42, 33, 60, 22}, 0.5 * f.sheen);
    glint(g, {146, 24}, -8, {132, 19, 28, 10}, 0.4 * f.sheen);
  }
  // Stroked last and outside the clip; inside it, the outer half of the line would be cut away.
  g.stroke(outlinePath(), ink.opacity(0.34), edge);
}

void drawSparkles(const MVBrainFrame& f, ui::GraphicsContext& g, double time) {
  static const ui::Shape spark = MarvaneDesign::MVSparkShape();
  for (const SparkleSpot& s : sparkleSpots()) {
    const double e = f.sparkles - s.delay;
    if (e < 0) continue;
    const MVPopKeys::Pop pop = MVPopKeys::at(e);
    // Holds still until the 420 ms pop is over, then swings between 0.56 and 1 times the full
    // size.
    const double twinkle = e <= 420 ? 1 : 0.78 + 0.22 * std::sin((7 * s.delay + time) / 260);
    const double r = s.size / 2 * pop.scale * twinkle;
    g.save();
    g.setOpacity(pop.alpha * f.sparklesAlpha);
    // The same offset as the resting brain, but without its shake, rise or bloom, so the sparkles
    // stay put while the brain moves.
    g.translateBy(s.x + 97, s.y + 28);
    g.rotate(std::min(e, 1200.0) / 900);
    g.fill(spark.path({-r, -r, 2 * r, 2 * r}), *s.color);
    g.restore();
  }
}

}  // namespace

void MVBrainArt::draw(const MVBrainFrame& f, ui::GraphicsContext& g, double rise, double time) {
  // The wash: an oval glow behind the brain.
  g.save();
  // Where the brain's middle rests on the stage: 97 + 1.2 × 128 and 28 + 1.2 × 112.
  g.translateBy(250.6, 162.4);
  g.scaleBy(1, 6.0 / 7);
  const double washR = 2100.0 / 11;
  g.fill(circle({0, 0}, washR),
         ui::Shading::radialGradient({{colorOf(f.wash), 0}, {colorOf(f.wash.withAlpha(0)), 1}},
                                     {0, 0}, 0, washR));
  g.restore();
  if (f.wave > 0 && f.wave < 1) {
    const double fade = (1 - f.wave) * (1 - f.wave);
    g.stroke(circle({241, 148}, (122 + 46 * f.wave) * 12 / 11), Ink::brainLeaf.opacity(0.55 * fade),
             line(5 - 3.5 * f.wave, ui::LineCap::butt, ui::LineJoin::miter));
  }
  // The ground shadow, smaller under a lifted brain and larger under a sinking one.
  const double shadowR = std::max(0.0, (1 - 0.02 * rise + 0.01 * f.sink) * 1020 / 11);
  if (shadowR > 0) {
    g.save();
    g.translateBy(2711.0 / 11, 2984.0 / 11);
    g.scaleBy(1, 9.0 / 85);
    g.fill(circle({0, 0}, shadowR),
           ui::Shading::radialGradient({{Ink::brainShadow, 0}, {Ink::brainShadow.opacity(0), 1}},
                                       {0, 0}, 0, shadowR));
    g.restore();
  }
  g.save();
  g.translateBy(97 + f.shake, 28 - rise + f.sink);
  // Blooms about (144, 120) in the brain's box, the point at stage (241, 148) that the ring is
  // centred on, so the two swell from one place. This has to come before the 1.2 scale, as the
  // pivot is in unscaled points.
  g.translateBy(144, 120);
  g.scaleBy(f.bloom, f.bloom);
  g.translateBy(-144, -120);
  g.scaleBy(1.2, 1.2);
  drawBrain(f, g);
  g.restore();
  if (f.sparkles >= 0 && f.sparklesAlpha > 0) drawSparkles(f, g, time);
}

ui::View MVBrainView::body(ui::Context&) const {
  // Copied so that the drawing closure holds its own values and doesn't depend on this view still
  // existing.
  const MVBrainFrame shown = frame;
  const double lifted = rise;
  // The canvas is 64 points larger on every side, the origin is shifted to match, and the negative
  // padding gives the extra back, so layout still sees 393 × 320.
  return ui::Canvas([shown, lifted](ui::GraphicsContext& g, ui::Size) {
           g.translateBy(64, 64);
           MVBrainArt::draw(shown, g, lifted, 0);
         })
      .frame(MVBrainArt::stageWidth + 128, MVBrainArt::stageHeight + 128)
      .padding(-64)
      .accessibilityHidden();
}

}  // namespace MarvaneStories
