/*
 * Paints the mascot's box and the scenery around it from the show's time. In stage() the
 * transforms nest: the grow wobble acts on the mascot alone, motes and sparkles are laid over it,
 * and the move carries both, while the dust is a separate layer that stays on the ground. Effects
 * are drawn on canvases larger than the box, so their coordinates are shifted by `overhang`, and
 * art lengths are multiplied by kUnit. The confetti is drawn on the page's canvas instead, from
 * rects converted to its coordinates.
 */
#include "agent/kit/moments/stage_up_stage.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/confetti.hpp"
#include "agent/kit/design/art/drawing.hpp"

namespace MarvaneDesign {

namespace MVStageUpStage {

namespace {

using internal::circle;
using internal::kDegrees;

// 180 / 260, about 0.69 points per art unit.
const double kUnit = MVStageUpGeometry::artScale(width);

// The upper middle of the mascot in effect-canvas coordinates, where the motes converge.
ui::Point effectCentre() {
  // A rise of 1 gives (90, 37.4) in the box, hence (230, 177.4) on the effect canvas.
  const ui::Point root = MVStageUpGeometry::burstOrigin(width, height, 1);
  return {root.x + overhang, root.y + overhang};
}

// The canvas is 460 × 467, and the negative padding takes the extra back out of the layout, so the
// layer still lines up with the 180 × 187 box.
ui::View effectCanvas(std::function<void(ui::GraphicsContext&)> draw) {
  return ui::Canvas([draw](ui::GraphicsContext& g, ui::Size) { draw(g); })
      .frame(width + 2 * overhang, height + 2 * overhang)
      .padding(-overhang)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// Offsets from the effect centre, y downwards, and the star's outer radius, all in art units.
struct Sparkle {
  double x, y, size;
};
constexpr Sparkle kSparkles[] = {{-60, -19, 15}, {60, -44, 12}, {-8, -84, 9}};

}  // namespace

void drawMotesAndSparkles(ui::GraphicsContext& g, double t) {
  const ui::Point c = effectCentre();
  // Mote i starts at 670 + 20i and flies for 260 ms, so the last, i = 11, arrives at 1150, exactly
  // when the mascot grows.
  if (t >= 670 && t <= MVStageUpTimes::growAt) {
    for (int i = 0; i < 12; ++i) {
      const double e = (t - (670 + 20 * i)) / 260;
      if (!(e >= 0 && e <= 1)) continue;
      // 7 and 12 share no factor, so 7i mod 12 visits each of the 12 slots once and neighbours in
      // time start far apart: -170°, then about -68°, then -141°. The fan ends at -10°, so every
      // mote comes from above.
      const double a = (((7 * i) % 12) * 160.0 / 11 - 170) * kDegrees;
      // Start distances cycle through 110, 140 and 170 units; the gather curve starts slowly, then
      // pulls the mote in fast.
      const double d = (1 - MVStageUpMotion::gather.value(e)) * (110 + 30 * (i % 3)) * kUnit;
      const ui::Point centre{c.x + std::cos(a) * d, c.y - 14 * kUnit + std::sin(a) * d};
      const ui::Color tone = i % 2 == 1 ? MVPalette::sun500 : MVPalette::leaf500;
      g.fill(circle(centre, (7 - 3.5 * e) * kUnit), tone.opacity(std::min(1.0, e / 0.2)));
    }
  }
  const double since = t - MVStageUpTimes::growAt;
  for (int i = 0; i < 3; ++i) {
    // The stars start 60, 170 and 280 ms after the growth and live 420 ms, so the last is gone by
    // 1850.
    const double q = (since - (60 + 110 * i)) / 420;
    if (!(q >= 0 && q <= 1)) continue;
    // Grows to full size in the first 35% of its life, then shrinks to nothing; both branches give
    // 1 where they meet.
    const double k = q < 0.35 ? MVStageUpMotion::pop.value(q / 0.35)
                              : 1 - MVStageUpMotion::gather.value((q - 0.35) / 0.65);
    const Sparkle& s = kSparkles[i];
    const double r = s.size * kUnit;
    ui::Path star;
    star.addLines({{0, -r},
                   {0.22 * r, -0.22 * r},
                   {r, 0},
                   {0.22 * r, 0.22 * r},
                   {0, r},
                   {-0.22 * r, 0.22 * r},
                   {-r, 0},
                   {-0.22 * r, -0.22 * r}});
    star.close();
    internal::saved(g, [&] {
      // Moving first makes the star turn and scale about its own centre. Without saved(), each
      // star would inherit the previous one's transform.
      g.translateBy(c.x + s.x * kUnit, c.y + s.y * kUnit);
      g.rotate(q * 70 * kDegrees);
      g.scaleBy(k, k);
      g.fill(star, MVPalette::sun500);
    });
  }
}

void drawDust(ui::GraphicsContext& g, double t, ui::ColorScheme scheme) {
  // Runs from the landing at 1550 to 2030. The negated test below also rejects NaN.
  const double a = (t - 1550) / 480;
  if (!(a >= 0 && a <= 1)) return;
  const ui::Color base =
      scheme == ui::ColorScheme::dark ? MVPalette::grape200.opacity(0.55) : ui::Color::white();
  const ui::Color puff = base.opacity((1 - a) * 0.9);
  const double e = MVStageUpMotion::pop.value(a);
  const double x0 = 0.5 * width + overhang, y0 = height + overhang - 12 * kUnit;
  struct Pair {
    double distance, radius, lift;
  };
  // Each puff drifts outwards, swells and lifts; the outermost goes from 54 to 116 units away. The
  // loops mirror the three to both sides.
  const Pair pairs[] = {{(34 + 26 * e), (5 + 6 * e), 4 * e},
                        {(44 + 44 * e), (9 + 6 * e), 12 * e},
                        {(54 + 62 * e), (13 + 6 * e), 20 * e}};
  for (const double side : {-1.0, 1.0})
    for (const Pair& p : pairs)
      g.fill(circle({x0 + side * p.distance * kUnit, y0 - p.lift * kUnit}, p.radius * kUnit), puff);
}

void drawBackgroundConfetti(ui::GraphicsContext& g, double t, ui::Rect page, ui::Rect box) {
  const ui::Size size = g.size();
  // Without a laid-out box the burst has no origin, but the cannons need only the canvas size and
  // still fire.
  if (box != ui::Rect{}) {
    // The origin is 1 - 0.8 × 0.84 = 0.328 of the box height below its top; subtracting the page's
    // corner makes it canvas-relative.
    const ui::Point from{box.x + 0.5 * box.width - page.x,
                         box.y + box.height * (1 - 0.8 * MVStageUpGeometry::confettiRise) - page.y};
    MVConfetti::draw(MVConfetti::burst(), t - MVStageUpTimes::growAt, from, 1, g);
  }
  const double c = t - MVStageUpTimes::titleAt;
  // The cannons fire from the left and right edges at the title's instant; -1 mirrors the throw so
  // that both aim inwards.
  MVConfetti::draw(MVConfetti::cannon(), c, {0, 0.64 * size.height}, 1, g);
  MVConfetti::draw(MVConfetti::cannon(), c, {size.width, 0.64 * size.height}, -1, g);
}

ui::View stage(double t, bool still, ui::ColorScheme scheme, const Ember& ember) {
  if (still) {
    // The ungrown mascot lies on top and fades out over 400 ms, revealing the settled one, which
    // stays opaque so the background does not show through.
    const MVStageUpBeat old{MVStageUpBeat::Face::joy, false, false, true};
    return ui::ZStack(
        ui::Alignment::bottom(),
        {ember(MVStageUpBeat::settled()), ember(old).opacity(1 - internal::clamp01(t / 400))});
  }
  const auto grow = MVStageUpMotion::grow(t);
  const auto move = MVStageUpMotion::move(t);
  // Scaling and tilting about the bottom keeps the feet planted.
  const ui::View mascot = ember(MVStageUpMotion::beat(t))
                              .scaleEffect(grow.scale, grow.scale, ui::UnitPoint::bottom())
                              .rotationEffect(grow.tilt * kDegrees, ui::UnitPoint::bottom());
  const ui::View group =
      ui::ZStack(
          ui::Alignment::bottom(),
          {mascot, effectCanvas([t](ui::GraphicsContext& g) { drawMotesAndSparkles(g, t); })})
          .scaleEffect(move.scaleX, move.scaleY, ui::UnitPoint::bottom())
          .rotationEffect(move.rotation * kDegrees, ui::UnitPoint::bottom())
          .offset(move.dx, move.dy)
          .opacity(move.alpha);
  // The dust stays outside the group so the landing squash does not distort it.
  return ui::ZStack(
      ui::Alignment::bottom(),
      {group, effectCanvas([t, scheme](ui::GraphicsContext& g) { drawDust(g, t, scheme); })});
}

}  // namespace MVStageUpStage

namespace {

// Both slopes close along the bottom edge at y = 96 to be filled; the tufts stay open because they
// are only stroked.
struct HillPaths {
  ui::Path upper, lower, tufts;
  HillPaths() {
    upper.moveTo({0, 70});
    upper.cubicTo({90, 52}, {170, 30}, {270, 30});
    upper.cubicTo({330, 30}, {370, 40}, {390, 46});
    upper.lineTo({390, 96});
    upper.lineTo({0, 96});
    upper.close();
    lower.moveTo({0, 84});
    lower.cubicTo({110, 70}, {210, 52}, {300, 54});
    lower.cubicTo({340, 55}, {372, 62}, {390, 66});
    lower.lineTo({390, 96});
    lower.lineTo({0, 96});
    lower.close();
    struct Tuft {
      ui::Point from, via, to;
    };
    for (const Tuft& t :
         {Tuft{{206, 42}, {210, 32}, {214, 42}}, Tuft{{218, 40}, {221, 32}, {224, 40}},
          Tuft{{352, 40}, {356, 30}, {360, 40}}, Tuft{{60, 66}, {63, 58}, {66, 66}}}) {
      tufts.moveTo(t.from);
      tufts.quadTo(t.via, t.to);
    }
  }
};

const HillPaths& hill() {
  // Built on first use, then shared by every hill and every redraw.
  static const HillPaths paths;
  return paths;
}

}  // namespace

ui::View MVHill::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& g, ui::Size s) {
           // Must precede the drawing, since the paths are in design units. At the page's height
           // of 200, y = 30 lands at 62.5.
           g.scaleBy(s.width / 390, s.height / 96);
           const auto& h = hill();
           g.fill(h.upper, MVColor::hillFront);
           g.fill(h.lower, MVColor::hillBack.opacity(0.5));
           g.stroke(h.tufts, MVColor::hillBack, internal::line(3, ui::LineCap::round));
         })
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
