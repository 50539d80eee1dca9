/*
 * Computes how the splash looks at one moment, as plain numbers for a view to draw. The entrance
 * pose is read from keyframe tracks at time t; the chosen way of leaving then fades it or replaces
 * it, using its own time L. Letters and sparkles follow the entrance time with a delay for each.
 * The result depends on the inputs alone, so moments can be asked for in any order.
 */
#include "agent/screens/ember/splash_layout.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/motion.hpp"

namespace MarvaneEmber {
namespace {

using C = SplashCurve;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The tracks, made once.
struct Tracks {
  // Each step holds a time, a value and the curve that leads to it from the step before; the first
  // step's curve goes unused. Width and height share their times and move in opposite directions,
  // so the mascot seems to keep its volume. A time changed in one must change in the other.
  SplashTrack squashWidth{{{0, 1.0, C::straight()},
                           {90, 1.05, C::inOut()},
                           {150, 0.95, C::inOut()},
                           {300, 1.0, C::inOut()},
                           {410, 0.97, C::inOut()},
                           {440, 0.985, C::straight()},
                           {490, 1.08, C::out()},
                           {580, 0.98, C::inOut()},
                           {680, 1.0, C::inOut()}}};
  SplashTrack squashHeight{{{0, 1.0, C::straight()},
                            {90, 0.94, C::inOut()},
                            {150, 1.07, C::inOut()},
                            {300, 1.0, C::inOut()},
                            {410, 1.04, C::inOut()},
                            {440, 1.02, C::straight()},
                            {490, 0.92, C::out()},
                            {580, 1.02, C::inOut()},
                            {680, 1.0, C::inOut()}}};
  // The height above the resting place: up to 16 at 300 and down again at 440, just before the
  // squash at 490.
  SplashTrack hop{{{0, 0, C::straight()},
                   {90, 0, C::straight()},
                   {300, 16, C::softOut()},
                   {440, 0, C::softIn()}}};
  SplashTrack letterOpacity{{{0, 0, C::straight()}, {160, 1, C::out()}}};
  SplashTrack letterScale{{{0, 0.86, C::straight()}, {420, 1, C::overshoot()}}};
  SplashTrack letterDrop{{{0, 20, C::straight()}, {420, 0, C::overshoot()}}};
  SplashTrack sparkleSize{{{0, 0, C::straight()},
                           {260, 1.12, C::overshoot()},
                           {360, 1.0, C::inOut()},
                           {560, 1.0, C::straight()},
                           {740, 0, C::softIn()}}};
  // Read with the leave time: the crouch is deepest at 90, the moment the flight starts.
  SplashTrack takeOff{{{0, 0, C::straight()}, {90, 1, C::inOut()}, {150, 0, C::out()}}};
  // Peaks at 650, when the flight from 90 lasting 560 arrives, so the squash reads as the landing.
  SplashTrack landingWidth{{{570, 0, C::straight()},
                            {650, 0.06, C::out()},
                            {750, -0.02, C::inOut()},
                            {850, 0, C::inOut()}}};
  SplashTrack landingHeight{{{570, 0, C::straight()},
                             {650, -0.06, C::out()},
                             {750, 0.02, C::inOut()},
                             {850, 0, C::inOut()}}};
};

const Tracks& tracks() {
  static const Tracks t;
  return t;
}

// The position is an offset from the mascot's centre. The colour is a reference, so it must name
// something that outlives the table.
struct SparkleSpec {
  double x, y, size;
  const ui::Color& color;
};
const SparkleSpec kSparkles[] = {{-104, -86, 18, MarvaneDesign::MVPalette::sun500},
                                 {100, -104, 14, MarvaneDesign::MVPalette::grape500},
                                 {118, -6, 16, MarvaneDesign::MVPalette::leaf500},
                                 {-120, 18, 12, MarvaneDesign::MVPalette::sky500}};

}  // namespace

double SplashCurve::operator()(double p) const {
  if (linear) return p;
  return ui::bezierTiming(x1, y1, x2, y2, p);
}

// Finds the first step at or after t and blends from the one before it along the later step's
// curve. Times outside the track hold its first or last value. On the hop track, t = 370 lies
// halfway between 300 and 440, so p is 0.5 and the result is 16 - 16 * softIn(0.5).
double SplashTrack::value(double t) const {
  if (steps.empty()) return 0;
  if (!(t > steps.front().at)) return steps.front().value;  // also for a time that is not a number
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const Step& n = steps[i];
    if (t > n.at) continue;
    const Step& c = steps[i - 1];
    const double span = n.at - c.at;
    // Two steps at the same time would divide by zero; p = 1 takes the later value.
    const double p = span > 0 ? clamp01((t - c.at) / span) : 1;
    return c.value + (n.value - c.value) * n.curve(p);
  }
  return steps.back().value;
}

// One swing of a 1500-long cycle played 1.7 times as fast: it starts at 150 and ends near 1032. At
// t = 650, q is 850 / 1500, about 0.57, between the phases 0.25 and 0.7, so the value is on its
// way from -16 to 10.
double splashWiggle(double t) {
  const double x = t - 150;
  if (!(x >= 0) || x >= 1500 / 1.7) return 0;
  const double q = std::fmod(1.7 * x, 1500) / 1500;
  static constexpr double kPhase[] = {0, 0.25, 0.7, 1};
  static constexpr double kValue[] = {0, -16, 10, 0};
  for (int i = 1; i < 4; ++i)
    if (q <= kPhase[i]) {
      const double local = (q - kPhase[i - 1]) / (kPhase[i] - kPhase[i - 1]);
      return kValue[i - 1] + (kValue[i] - kValue[i - 1]) * C::inOut()(local);
    }
  return 0;
}

SplashFrame splashFrame(const SplashInputs& in) {
  const Tracks& tr = tracks();
  const double t = in.t, L = in.L;
  const double ox = (in.size.width - kSplashMascotWidth) / 2;
  const double oy = (in.size.height - kSplashMascotHeight) / 2;
  SplashFrame f;
  f.wordTop = oy + kSplashMascotHeight + kSplashWordGap;

  // At rest in the entrance.
  auto& m = f.mascot;
  m.scaleX = tr.squashWidth.value(t);
  m.scaleY = tr.squashHeight.value(t);
  // The factor turns the swing of -16 and 10 into -2.88 and 1.8 degrees.
  m.degrees = 0.18 * splashWiggle(t);
  m.x = ox;
  m.y = oy - tr.hop.value(t);
  m.opacity = 1;

  switch (in.leave) {
    case SplashLeave::hold:
      break;
    case SplashLeave::fade:
      if (L > 0) f.opacity = 1 - std::min(1.0, L / 220);
      break;
    case SplashLeave::fly: {
      f.background = 1 - C::out()(clamp01((L - 60) / 280));
      f.wordFade = clamp01(L / 180);
      // Without a spot the mascot keeps its entrance pose while the background and the word still
      // fade.
      if (!in.spot) break;
      const ui::Rect& spot = *in.spot;
      const ui::Rect& box = in.box;
      const double p = C::softOvershoot()(clamp01((L - 90) / 560));
      // The final width comes from the spot's height: a spot 50 high gives 50 * 1.4 * 260 / 340,
      // about 53.5, and k is that as a share of the mascot's full width.
      const double k = spot.size().height * 1.4 * 260 / 340 / kSplashMascotWidth;
      const double base = 1 + (k - 1) * p;
      const double a = tr.takeOff.value(L);
      double arc = 0;
      if (L >= 90) {
        // The stretch peaks at p near 0.37 and is over near 0.74; the cap at 1 keeps the sine from
        // going negative afterwards.
        const double u = 1.35 * p;
        arc = u <= 0 ? 0 : std::sin(std::min(1.0, u) * std::numbers::pi);
      }
      m.scaleX = base * (1 + 0.05 * a - 0.05 * arc + tr.landingWidth.value(L));
      m.scaleY = base * (1 - 0.07 * a + 0.07 * arc + tr.landingHeight.value(L));
      m.degrees = 0;
      const double spotMidX = spot.origin().x + spot.size().width / 2;
      const double spotMaxY = spot.origin().y + spot.size().height;
      // Measured from bottom middle to bottom middle. The box's origin is added because the spot
      // is not relative to the splash. In a 540-wide splash at the origin, a spot at x = 40 and 48
      // wide gives 64 - 270 = -206.
      const double dx = spotMidX - (box.origin().x + ox + kSplashMascotWidth / 2);
      const double dy = spotMaxY - (box.origin().y + oy + kSplashMascotHeight);
      m.x = ox + p * dx;
      m.y = oy + p * dy;
      m.opacity = L > 620 ? 1 - std::min(1.0, (L - 620) / 120) : 1;
      break;
    }
  }

  for (std::size_t i = 0; i < f.letters.size(); ++i) {
    // The letters start 45 apart: the first at 300, the third at 390. Before its start a letter
    // holds its track's first values, with opacity 0.
    const double lt = t - 300 - 45 * static_cast<double>(i);
    f.letters[i] = {tr.letterOpacity.value(lt), tr.letterScale.value(lt), tr.letterDrop.value(lt)};
  }

  // Taken from the resting place, so the sparkles do not follow the hop or the flight.
  const ui::Point centre{ox + kSplashMascotWidth / 2, oy + kSplashMascotHeight / 2};
  for (int i = 0; i < 4; ++i) {
    const double c = t - 240 - 70 * i;
    if (!(c > 0)) continue;
    const double g = tr.sparkleSize.value(c);
    // Sparkles not begun, finished or too small to see are left out, so the list's length varies
    // from frame to frame.
    if (g <= 0.001) continue;
    const SparkleSpec& s = kSparkles[i];
    f.sparkles.push_back({{centre.x + s.x, centre.y + s.y}, 0.09 * c, s.size * 0.5 * g, s.color});
  }
  return f;
}

// A four-pointed star of radius 1 around the origin, to be scaled by whoever draws it. Both
// control points of each side coincide near the centre, which pulls the sides inward.
ui::Path splashStar() {
  ui::Path p;
  p.moveTo({0, -1});
  p.cubicTo({0.16, -0.16}, {0.16, -0.16}, {1, 0});
  p.cubicTo({0.16, 0.16}, {0.16, 0.16}, {0, 1});
  p.cubicTo({-0.16, 0.16}, {-0.16, 0.16}, {-1, 0});
  p.cubicTo({-0.16, -0.16}, {-0.16, -0.16}, {0, -1});
  p.close();
  return p;
}

}  // namespace MarvaneEmber
