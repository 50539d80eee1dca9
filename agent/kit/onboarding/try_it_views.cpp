/*
 * Draws two animated scenes and a running clock from values computed by MVTryItMotion. Each scene
 * asks for the frame of its time t, then stacks canvases and the character view in a fixed design
 * space multiplied by scale. The character goes through MVLookSlot, which receives the caller's
 * ember function. The clock instead takes its time from a timeline tick, formats the current and
 * the previous second, and slides only the digits that differ. The views hold no changing state of
 * their own.
 */
#include "agent/kit/onboarding/try_it_views.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/kit/onboarding/try_it_motion.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

double settle(double x) { return MVCurve::settle.value(std::clamp(x, 0.0, 1.0)); }

ui::StrokeStyle roundLine(double width) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = ui::LineCap::round;
  return s;
}

ui::Path circle(ui::Point c, double r) {
  ui::Path p;
  p.addEllipse({c.x - r, c.y - r, 2 * r, 2 * r});
  return p;
}

// Paints what lies behind the character. Coordinates are in the unscaled 320 by 222 space; the
// scale set first applies to everything after it.
void drawBack(ui::GraphicsContext& g, const MVSparkFrame& f, double scale, bool dark) {
  if (scale != 1) g.scaleBy(scale, scale);
  if (f.glow > 0) {
    // The glow grows from 85% to 100% of 105 while its opacity rises with the same value, so it
    // swells gently instead of growing from a point.
    const double r = (0.15 * f.glow + 0.85) * 105;
    const ui::Color c = MVColor::hillBack.opacity((dark ? 41.0 / 255 : 0.2) * f.glow);
    g.fill(circle({160, 148}, r),
           ui::Shading::radialGradient({{c, 0}, {c, 0.3}, {c.opacity(0), 1}}, {160, 148}, 0, r));
  }
  // Ripple is -1 outside its run, so the test also protects pow from being used out of range. The
  // radius goes from 12 to 48 as the ring fades.
  if (f.ripple >= 0)
    g.stroke(circle({160, 98}, (3 * settle(f.ripple) + 1) * 12),
             MVColor::leaf.opacity(std::pow(1 - f.ripple, 1.5) * 0.7), roundLine(2));
}

// Paints what lies in front of the character: trail, spark, flare, specks and the dotted line, in
// that order, so later ones cover earlier ones.
void drawFront(ui::GraphicsContext& g, const MVSparkFrame& f, double scale) {
  if (scale != 1) g.scaleBy(scale, scale);
  if (f.trailAlpha > 0) {
    // The trail hangs from the spark's own offset and so falls with it. Its strokes end 16 to 18
    // units above the spark's centre, and the middle one is longest, 28 against 16.
    const double y = f.sparkDy + 90;
    const double lines[3][3] = {{154, y - 24, y - 8}, {160, y - 38, y - 10}, {166, y - 24, y - 8}};
    for (const auto& l : lines) {
      ui::Path p;
      p.moveTo({l[0], l[1]});
      p.lineTo({l[0], l[2]});
      g.stroke(p, MVColor::sun.opacity(f.trailAlpha), roundLine(2.6));
    }
  }
  if (f.sparkAlpha > 0) {
    g.save();
    // Moving to the spark's centre first makes the turn and the squash happen about that centre,
    // since the path is drawn around the origin. Save and restore keep these transforms away from
    // the drawings below.
    g.translateBy(160, f.sparkDy + 98);
    g.rotate(f.sparkTurn * std::numbers::pi / 180);
    g.scaleBy(f.sparkScaleX, f.sparkScaleY);
    g.setOpacity(f.sparkAlpha);
    g.fill(sparkPath({-7, -7, 14, 14}), MVColor::sun);
    g.restore();
  }
  if (f.flare > 0 && f.flare < 1.2) {
    // The flare value can pass 1 because its curve overshoots. Capping it keeps the opacity (1 -
    // k) * 0.55 from going negative; at k = 1 the disc has radius 36 and is fully transparent.
    const double k = std::min(1.0, f.flare);
    const double r = 26 * k + 10;
    g.fill(circle({160, 98}, r),
           ui::Shading::radialGradient(
               {{MVColor::sun.opacity((1 - k) * 0.55), 0}, {MVColor::sun.opacity(0), 1}}, {160, 98},
               0, r));
  }
  if (f.specks >= 0) {
    const double p = f.specks, e = settle(p);
    // Each pair is an angle in degrees and a distance. With y pointing down, the negative angles
    // send the specks upwards.
    const double specks[4][2] = {{-155, 20}, {-115, 26}, {-65, 24}, {-25, 18}};
    for (int i = 0; i < 4; ++i) {
      const double a = specks[i][0] * std::numbers::pi / 180, d = specks[i][1];
      // The outward move is eased, while the drop grows with the square of time like a fall. At p
      // = 0.5 a speck has dropped 5.5 units and has opacity 0.75.
      const ui::Point c{160 + std::cos(a) * d * e, 98 + std::sin(a) * d * e + 22 * p * p};
      g.fill(circle(c, 2.5), (i == 2 ? MVColor::leaf : MVColor::sun).opacity(1 - p * p));
    }
  }
  if (f.line > 0) {
    g.save();
    ui::Path clip;
    // The line is revealed by an opening clip rather than by growing the path, so its dots stay in
    // place. The window opens from the lower left: at 0.5 it covers x 168 to 208 and y 66 to 126,
    // at 1 x 168 to 248 and y 36 to 96.
    clip.addRect({168, 36 + 60 * (1 - f.line), 80 * f.line, 60});
    g.clip(clip);
    ui::Path curve;
    curve.moveTo({172, 92});
    curve.cubicTo({186, 78}, {198, 66}, {222, 50});
    ui::StrokeStyle dots = roundLine(2.4);
    // Dashes of almost no length with round caps come out as dots.
    dots.dash = {0.1, 6};
    g.stroke(curve, MVColor::leaf, dots);
    g.restore();
  }
}

}  // namespace

// Layers the scene back to front: glow and ripple, character, spark effects, then the tag. MVFace
// in the font calls is a typeface, not the stories::MVFace expression carried in f.face.
ui::View MVSparkLanding::body(ui::Context& ctx) const {
  const MVSparkFrame f = MVTryItMotion::spark(t);
  const double s = scale;
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  const stories::MVEmberLook look{f.face, stories::MVGesture::idle, MarvaneCore::EmberStage::spark,
                                  0};
  // The tag scales from its leading edge, so it grows away from the end of the dotted line at x =
  // 222. Its font size does not follow scale; only its offset does.
  ui::View tag = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4},
                            {ui::Symbol("flame.fill").font(mvSystemFont(13, ui::FontWeight::bold)),
                             ui::Text(label).font(mvFont(MVFace::nunitoBlack, 13))})
                     .fixedSize()
                     .foregroundStyle(MVColor::leafInk)
                     .scaleEffect(0.7 + 0.3 * f.tag, 0.7 + 0.3 * f.tag, ui::UnitPoint::leading())
                     .opacity(f.tagAlpha)
                     .offset(222 * s, 22 * s);
  ui::View scene =
      ui::ZStack(ui::Alignment::topLeading(),
                 {ui::Canvas([f, s, dark](ui::GraphicsContext& g, ui::Size) {
                    drawBack(g, f, s, dark);
                  }).frame(320 * s, 222 * s),
                  ui::View(MVLookSlot{look, 0, ember})
                      .frame(160 * s, std::nullopt)
                      .offset(80 * s, (56 + f.kipY) * s)
                      .opacity(f.kipAlpha),
                  ui::Canvas([f, s](ui::GraphicsContext& g, ui::Size) { drawFront(g, f, s); })
                      .frame(320 * s, 222 * s)
                      .offset(0, f.kipY * s),
                  tag});
  const double w = 320 * s, h = 222 * s;
  // The drawing is hidden from assistive technology as separate parts and read as the one label.
  return ui::View(MVFitBox(w, h, [&] { return scene; }))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

// Shows a label row with a check badge above the picture of the character pushing back. One frame
// drives both, so the badge and label appear in step with the push and rings.
ui::View MVPassedHero::body(ui::Context&) const {
  const MVPassedFrame f = MVTryItMotion::passed(t);
  const double s = scale;
  // Two equal discs, the darker one 2 units lower, give the badge a visible lower edge. The pop
  // comes from the scale alone; opacity merely switches it on once check is above 0.
  ui::View badge =
      ui::ZStack({ui::fill(ui::Circle(), MVPalette::leaf700).frame(24, 24).offset(0, 2),
                  ui::fill(ui::Circle(), MVPalette::leaf500).frame(24, 24),
                  ui::Symbol("checkmark")
                      .font(mvSystemFont(12, ui::FontWeight::black))
                      .foregroundStyle(ui::Color::white())})
          .scaleEffect(f.check, f.check)
          .opacity(f.check > 0 ? 1 : 0);
  ui::View labelRow = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                                 {badge, ui::Text(label)
                                             .font(mvFont(MVFace::nunitoBlack, 16))
                                             .foregroundStyle(MVColor::leafInk)
                                             .opacity(f.labelAlpha)
                                             .offset(f.labelX, 0)});
  const double ring1 = f.ring1, ring2 = f.ring2, push = f.push;
  const stories::MVEmberLook look{f.face, f.gesture, MarvaneCore::EmberStage::spark, 0};
  ui::View picture =
      ui::ZStack(ui::Alignment::topLeading(),
                 {ui::Canvas([ring1, ring2, push, s](ui::GraphicsContext& g, ui::Size) {
                    if (s != 1) g.scaleBy(s, s);
                    for (double r : {ring1, ring2}) {
                      // A ring that is not running is -1 and is skipped. A running one grows from
                      // radius 14 to 70 around a centre that shifts with the push, as the
                      // character does.
                      if (r < 0) continue;
                      ui::StrokeStyle line;
                      line.lineWidth = 3;
                      g.stroke(circle({156 + push, 77}, 14 * (1 + 4 * settle(r))),
                               MVColor::brand.opacity((1 - r) * 0.7), line);
                    }
                  }).frame(200 * s, 180 * s),
                  ui::View(MVLookSlot{look, 0, ember})
                      .frame(160 * s, std::nullopt)
                      .offset((f.push + 20) * s, (f.kipY + 14) * s)
                      .opacity(f.kipAlpha)});
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::center(), .spacing = 10},
      {labelRow,
       ui::View(MVFitBox(200 * s, 180 * s, [&] { return picture; })).frame({.maxWidth = 200 * s})});
}

// Rebuilds the row of digits on each timeline tick. The values needed are copied out of the
// environment first, because the tick function runs after this call has returned.
ui::View MVStreakClock::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool reduce = env.reduceMotion, still = env.get<mvDrawsStill>();
  // The timeline is paused when the view is not in front or is drawn still; a still drawing also
  // pins the time to zero below.
  const bool paused = !env.get<mvInFront>() || still;
  const platform::Date from = start;
  const auto words = env.get<mvWords>();
  return ui::TimelineView(
      ui::TimelineSchedule::animation(paused, reduce ? 1 : 0),
      [from, reduce, still, words](const ui::TimelineContext& tick) {
        double t = still ? 0 : (tick.wallDate.secondsSince1970() - from.secondsSince1970()) * 1000;
        // A start in the future, or a time that is not a number, counts as zero.
        if (!(t > 0)) t = 0;
        const std::string now = MVTryItMotion::clockText(t);
        // In the first second this time is negative, which clockText turns into "00:00:00". Both
        // texts then match and nothing rolls.
        const std::string before = MVTryItMotion::clockText(t - 1000);
        // The roll fills the first 280 ms of each second and then rests at 1. With reduced motion
        // it is 1 from the start, so digits change without sliding.
        const double p =
            reduce ? 1 : MVCurve::settle.value(std::clamp(std::fmod(t, 1000) / 280, 0.0, 1.0));
        std::vector<ui::View> cells;
        for (std::size_t i = 0; i < now.size(); ++i) {
          const std::string c(1, now[i]);
          if (now[i] == ':') {
            cells.push_back(ui::Text(":")
                                .foregroundStyle(MVColor::text3)
                                .frame(14, std::nullopt)
                                .offset(0, -3));
            continue;
          }
          // When the hours gain a digit the older text is shorter; a position it lacks counts as
          // unchanged.
          const std::string b = i < before.size() ? std::string(1, before[i]) : c;
          std::vector<ui::View> stack;
          if (b != c) {
            // Old and new digits travel 36.4 units upwards together: at p = 0.5 the old is 18.2
            // above its place and the new 18.2 below, both half visible. Once p reaches 1 the old
            // one is left out.
            if (p < 1) stack.push_back(ui::Text(b).offset(0, -36.4 * p).opacity(1 - p));
            stack.push_back(ui::Text(c).offset(0, 36.4 * (1 - p)).opacity(p));
          } else {
            stack.push_back(ui::Text(c));
          }
          // The fixed cell size keeps the row from shifting as digits change, and clipping hides
          // the parts that slide outside. The id ties a cell to its position rather than to its
          // digit.
          cells.push_back(ui::ZStack(std::move(stack)).frame(28, 52).clipped().id(i));
        }
        const double minutes = std::clamp(std::trunc(t / 60000), 0.0, 9.2e18);
        std::string label = kitWord(words, "Streak running for %lld minutes");
        // The number is put in only if the looked-up text still holds the placeholder; otherwise
        // the text is used as it is.
        if (const auto at = label.find("%lld"); at != std::string::npos)
          label.replace(at, 4, std::to_string(static_cast<long long>(minutes)));
        // Left to right is forced so that hours stay first in right-to-left languages. The spoken
        // label counts whole minutes, so it changes once a minute and not with each second.
        return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0},
                          std::move(cells))
            .font(mvFont(MVFace::fredokaSemiBold, 46, ui::TextStyle::largeTitle))
            .monospacedDigit()
            .foregroundStyle(MVColor::text)
            .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(label);
      });
}

}  // namespace MarvaneDesign
