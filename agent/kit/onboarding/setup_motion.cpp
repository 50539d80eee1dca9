/*
 * Turns a change in the permission steps, and the time since it, into the numbers the set-up
 * screen draws. MVPowerMoment::between first names the change; step, shield and lines then branch
 * on its kind and compute their frames from scratch, so calls may come in any order and for any
 * time. They share the curves and the window helper below, which turns a stretch of time into
 * progress. The telling before the steps is timed separately: make fixes its times once, and the
 * other methods of MVTellTimes read them.
 */
#include "agent/kit/onboarding/setup_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/onboarding/rumble_patterns.hpp"

namespace MarvaneDesign {

using Face = stories::MVFace;
using Gesture = stories::MVGesture;

namespace {

constexpr MVEase standardCurve{0.4, 0, 0.2, 1};
// The 1.56 takes this curve past 1 before it settles, so values eased with it can briefly exceed
// full size.
constexpr MVEase overshootCurve{0.34, 1.56, 0.64, 1};
constexpr MVEase decelerate{0.2, 0, 0, 1};
constexpr MVEase soft{0.05, 0.7, 0.1, 1};
constexpr MVEase walkCurve{0.42, 0, 0.58, 1};

// The progress over [a, a + d], kept within 0 … 1.
double window(double t, double a, double d) {
  // For example, window(250, 150, 200) is 0.5. The test is written as not above 0 so that a NaN,
  // as from 0 / 0, also ends up as 0.
  const double p = (t - a) / d;
  if (!(p > 0)) return 0;
  return p > 1 ? 1 : p;
}

bool contains(const std::vector<MVPowerLook>& looks, MVPowerLook look) {
  return std::find(looks.begin(), looks.end(), look) != looks.end();
}

struct Pair {
  double a = 0, b = 0;
};
// Splits a look into two weights. Together with doneDenied just one of the four weights is 1,
// which lets step blend from whatever look a row had before.
Pair laterNext(MVPowerLook x) {
  if (x == MVPowerLook::later) return {1, 0};
  if (x == MVPowerLook::next) return {0, 1};
  return {0, 0};
}
Pair doneDenied(MVPowerLook x) {
  if (x == MVPowerLook::done) return {1, 0};
  if (x == MVPowerLook::denied) return {0, 1};
  return {0, 0};
}

// The resting frame of a row. Step calls it only for looks other than next, so the next weight can
// stay 0.
MVStepFrame still(MVPowerLook x) {
  MVStepFrame f;
  f.later = x == MVPowerLook::later ? 1 : 0;
  f.next = 0;
  const Pair d = doneDenied(x);
  f.done = d.a;
  f.denied = d.b;
  f.check = x == MVPowerLook::done ? 1 : 0;
  f.rail = x == MVPowerLook::done ? 1 : 0;
  f.deniedLine = x == MVPowerLook::denied ? 1 : 0;
  return f;
}

// A phase that runs from 0 towards 1 and starts again every 1600 ms from s on: with s = 950, a t
// of 1200 gives about 0.16 and 2550 gives 0 again. Reduced motion holds it at one fixed value.
double waitingRing(double t, double s, bool reduceMotion) {
  if (t < s) return -1;
  if (reduceMotion) return 0.12;
  return std::fmod(t - s, 1600) / 1600;
}

}  // namespace

MVPowerMoment MVPowerMoment::between(const std::optional<std::vector<MVPowerLook>>& previous,
                                     const std::vector<MVPowerLook>& current) {
  // Without a list of the same length there is nothing to compare, so everything arrives. The
  // current list then stands in for before as well, which keeps both lists the same length for
  // step.
  if (!previous || previous->size() != current.size()) return {Kind::arrive, -1, current, current};
  const auto& prev = *previous;
  // This loop has to finish before the one for refusals starts, or an earlier refused step would
  // win over a later one that turned on.
  for (std::size_t i = 0; i < current.size(); ++i)
    if (current[i] == MVPowerLook::done && prev[i] != MVPowerLook::done)
      return {Kind::on, static_cast<int>(i), prev, current};
  for (std::size_t i = 0; i < current.size(); ++i)
    if (current[i] == MVPowerLook::denied && prev[i] != MVPowerLook::denied)
      return {Kind::refused, static_cast<int>(i), prev, current};
  // Also reached when steps only moved to later or next; such a change is shown at once, without
  // motion.
  return {Kind::rest, -1, current, current};
}

bool MVPowerMoment::allOn() const {
  // The empty check is needed because all_of is true for an empty list.
  return !after.empty() && std::all_of(after.begin(), after.end(),
                                       [](MVPowerLook l) { return l == MVPowerLook::done; });
}
bool MVPowerMoment::refusedNow() const { return contains(after, MVPowerLook::denied); }
bool MVPowerMoment::refusedBefore() const { return contains(before, MVPowerLook::denied); }
int MVPowerMoment::onCount() const {
  return static_cast<int>(std::count(after.begin(), after.end(), MVPowerLook::done));
}

std::optional<MVRumble> MVPowerMoment::rumble() const {
  if (kind == Kind::refused) return MVSetupMotion::refusedRumble();
  if (kind == Kind::on) return MVSetupMotion::onRumble(allOn());
  return std::nullopt;
}

MVShieldFrame MVShieldFrame::make(Face face, Gesture gesture) {
  MVShieldFrame f;
  f.face = face;
  f.gesture = gesture;
  return f;
}

const MVShieldFrame& MVShieldFrame::sealed() {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // reference.
  static const MVShieldFrame frame = [] {
    MVShieldFrame f = make(Face::happy, Gesture::idle);
    f.fill = 1;
    f.solid = 1;
    f.seal = 1;
    return f;
  }();
  return frame;
}

namespace MVSetupMotion {

MVRumble onRumble(bool allOn) {
  if (allOn) return MVRumblePatterns::tap(180, 450);
  return MVRumblePatterns::swell(180, 450, 240, 700);
}

const MVRumble& refusedRumble() {
  static const MVRumble rumble = MVRumblePatterns::doubleTap(150);
  return rumble;
}

// The changed row and the row that becomes next return early with their own motion and the default
// rise of 1. All other rows fall through to a resting look, which rises only on arrival.
MVStepFrame step(const MVPowerMoment& m, int row, bool reduceMotion, double t) {
  using Kind = MVPowerMoment::Kind;
  const auto i = static_cast<std::size_t>(row);
  // A row outside either list throws here, a negative one too, as it turns into a huge index.
  const MVPowerLook b = m.before.at(i), a = m.after.at(i);
  MVStepFrame f;
  if (m.kind == Kind::on && row == m.k) {
    // The old look fades out and done fades in over the same 150 to 350 ms with the same e, so the
    // four weights keep adding up to 1.
    const double e = standardCurve.value(window(t, 150, 200));
    const Pair l = laterNext(b), d = doneDenied(b);
    f.later = l.a * (1 - e);
    f.next = l.b * (1 - e);
    f.done = d.a + (1 - d.a) * e;
    f.denied = d.b + (0 - d.b) * e;
    f.check = t < 180 ? 0 : overshootCurve.value(window(t, 180, 300));
    const double q = window(t, 160, 480);
    f.burst = q > 0 && q < 1 ? q : -1;
    f.deniedLine = b == MVPowerLook::denied ? 1 - e : 0;
    f.rail = a == MVPowerLook::done ? decelerate.value(window(t, 450, 300)) : 0;
    return f;
  }
  if (m.kind == Kind::on && a == MVPowerLook::next && b != MVPowerLook::next) {
    // Starts at 700 ms, when the changed row's fade, check and burst are over; the ring waits
    // until 950, after this fade has ended at 900.
    const double p = standardCurve.value(window(t, 700, 200));
    const Pair d = doneDenied(b);
    f.later = laterNext(b).a * (1 - p);
    f.next = p;
    f.done = d.a * (1 - p);
    f.denied = d.b * (1 - p);
    f.ring = waitingRing(t, 950, reduceMotion);
    return f;
  }
  if (m.kind == Kind::refused && row == m.k) {
    const double e = standardCurve.value(window(t, 150, 180));
    const Pair l = laterNext(b), d = doneDenied(b);
    f.later = l.a * (1 - e);
    f.next = l.b * (1 - e);
    f.done = d.a + (0 - d.a) * e;
    f.denied = d.b + (1 - d.b) * e;
    f.deniedLine = e;
    // Three full swings in 370 ms that die away as w nears 1. The first peak, at w = 1/12 or about
    // 181 ms, is near 4.6.
    const double w = (t - 150) / 370;
    f.shake = w > 0 && w < 1 ? 5 * (1 - w) * std::sin(6 * std::numbers::pi * w) : 0;
    return f;
  }
  if (a == MVPowerLook::next) {
    f.next = 1;
    f.ring = waitingRing(t, m.kind == Kind::arrive ? 800 : 0, reduceMotion);
  } else {
    // This replaces the whole frame, so the rise has to be set after it.
    f = still(a);
  }
  // Rows arrive one after another, 70 ms apart: row 0 from 260 to 580 ms, row 2 from 400 to 720.
  f.rise = m.kind == Kind::arrive ? decelerate.value(window(t, 260 + 70.0 * row, 320)) : 1;
  return f;
}

MVShieldFrame shield(const MVPowerMoment& m, double t) {
  using Kind = MVPowerMoment::Kind;
  // The face and gesture that fit the after list come first; arrive and rest keep them, while on
  // and refused replace them with ones that depend on t.
  Face face = Face::determined;
  if (m.after.empty())
    face = Face::determined;
  else if (m.refusedNow())
    face = Face::worried;
  else if (m.allOn())
    face = Face::joy;
  else
    face = m.onCount() > 0 ? Face::happy : Face::determined;
  const Gesture gesture =
      !m.after.empty() && !m.refusedNow() && m.allOn() ? Gesture::cheer : Gesture::idle;
  MVShieldFrame f = MVShieldFrame::make(face, gesture);
  switch (m.kind) {
    case Kind::arrive:
      f.kipScale = t < 80 ? 0.85 : 0.85 + 0.15 * overshootCurve.value(window(t, 80, 340));
      f.kipAlpha = decelerate.value(window(t, 80, 180));
      f.shieldAlpha = decelerate.value(window(t, 0, 300));
      f.shieldScale = 0.92 + 0.08 * decelerate.value(window(t, 0, 380));
      break;
    case Kind::rest:
      break;
    case Kind::on: {
      // The face from before the change. The count is of the after list, so the step that just
      // turned on is taken off again.
      const Face before = m.refusedBefore()     ? Face::worried
                          : m.onCount() - 1 > 0 ? Face::happy
                                                : Face::determined;
      if (m.allOn()) {
        // The second hop starts at 510 ms, before the first has ended at 520. A hop at rest has
        // lift 0 and squash 1, so adding the lifts and multiplying the squashes joins the two
        // without a switch between them.
        const MVHop h1 = hop(t, 200, 520, 10), h2 = hop(t, 510, 930, 14);
        f.hop = h1.hop + h2.hop;
        f.squashX = h1.squashX * h2.squashX;
        f.squashY = h1.squashY * h2.squashY;
        f.face = t < 200 ? before : t < 450 ? Face::happy : Face::joy;
        f.gesture = t < 450 ? Gesture::idle : Gesture::cheer;
      } else {
        const MVHop h = hop(t, 200, 620, 12);
        f.hop = h.hop;
        f.squashX = h.squashX;
        f.squashY = h.squashY;
        f.face = t < 200 ? before : Face::happy;
        f.gesture = Gesture::idle;
      }
      break;
    }
    case Kind::refused: {
      f.face = t < 150 ? (m.onCount() > 0 ? Face::happy : Face::determined) : Face::worried;
      f.gesture = Gesture::idle;
      const double w = (t - 150) / 450;
      // Five swings that shrink from at most 2 to nothing between 150 and 600 ms.
      f.shake = w > 0 && w < 1 ? 2 * (1 - w) * std::sin(10 * std::numbers::pi * w) : 0;
      break;
    }
  }
  return f;
}

MVLines lines(const MVPowerMoment& m, double t) {
  using Kind = MVPowerMoment::Kind;
  // The two lines swap over 200 to 440 ms when a step is refused, and swap back when a step
  // turning on leaves none refused. In the other cases one line is shown alone, fading in from 120
  // to 420 ms on arrival.
  const double e = standardCurve.value(window(t, 200, 240));
  if (m.kind == Kind::refused) return {1 - e, e};
  if (m.kind == Kind::on && m.refusedBefore() && !m.refusedNow()) return {e, 1 - e};
  const double d = m.refusedNow() ? 1 : 0;
  if (m.kind == Kind::arrive) {
    const double g = decelerate.value(window(t, 120, 300));
    return {(1 - d) * g, d * g};
  }
  return {1 - d, d};
}

MVShieldFrame seal(double t, bool held) {
  MVShieldFrame f = MVShieldFrame::make(Face::happy, Gesture::idle);
  // While held, or before the start, the shield stays in its plain happy frame with no motion.
  if (held || t < 0) return f;
  const MVHop h = hop(t, 290, 710, 14);
  f.hop = h.hop;
  f.squashX = h.squashX;
  f.squashY = h.squashY;
  if (t >= 250) {
    f.face = Face::joy;
    f.gesture = Gesture::cheer;
  }
  f.solid = standardCurve.value(window(t, 250, 250));
  const double s = window(t, 350, 500);
  f.shine = s > 0 && s < 1 ? s : -1;
  f.seal = t < 400 ? 0 : overshootCurve.value(window(t, 400, 300));
  return f;
}

MVHop hop(double t, double start, double end, double height) {
  // Past this check t lies between the 70 ms crouch before the hop and the 80 ms landing after it,
  // so each part below works on its own stretch.
  if (t < start - 70 || t > end + 80) return {};
  if (t < start) {
    // The crouch is widest half-way, 6% wider and 7% lower, and back to normal as the hop begins.
    const double u = (t - (start - 70)) / 70;
    const double g = u > 0 && u < 1 ? std::sin(std::numbers::pi * u) : 0;
    return {0, 1 + 0.06 * g, 1 - 0.07 * g};
  }
  if (t <= end) {
    // A hop without length skips window and its division by zero. For hop(410, 200, 620, 12) g is
    // 0.5 and the lift its full 12.
    const double g = end <= start ? (t >= end ? 1 : 0) : window(t, start, end - start);
    MVHop h{height * std::sin(std::numbers::pi * g), 1, 1};
    // The body stretches only on the way up, most at a quarter of the hop.
    if (0 < 2 * g && 2 * g < 1) {
      const double m = std::sin(2 * g * std::numbers::pi);
      h.squashX = 1 - 0.03 * m;
      h.squashY = 1 + 0.04 * m;
    }
    return h;
  }
  const double u = (t - end) / 80;
  const double g = u > 0 && u < 1 ? std::sin(std::numbers::pi * u) : 0;
  return {0, 1 + 0.05 * g, 1 - 0.06 * g};
}

double shake(double t) {
  // Here t counts from the start of the shake itself, unlike in shield, where the swing begins 150
  // ms into the moment.
  const double w = t / 450;
  return w > 0 && w < 1 ? 2 * (1 - w) * std::sin(10 * std::numbers::pi * w) : 0;
}

MVRise rise(int row, double t) {
  // Each row starts 300 ms after the one above and takes 400, so neighbours overlap: row 0 runs
  // from 150 to 550 ms, row 1 from 450 to 850. The lift falls from 16 to 0 meanwhile.
  const double e = soft.value(window(t, 150 + 300.0 * row, 400));
  return {e, 16 * (1 - e)};
}

}  // namespace MVSetupMotion

MVTellTimes MVTellTimes::make(const std::vector<std::string>& lines, MVSaidPace pace) {
  MVTellTimes out;
  out.said = MVTelling::timeLines(lines, pace, MVSetupTimes::tellFrom).said;
  // Stays 0 when there are no lines or the last one has no end, and the walk then starts at 60 ms.
  out.lastUntil = out.said.empty() ? 0 : out.said.back().until.value_or(0);
  out.walkAt = out.lastUntil + 60;
  out.landed = out.walkAt + 480;
  // The hub comes in during the walk, not after it: with a last line ending at 3000, the walk
  // starts at 3060, the hub at 3260 and the landing is at 3540.
  out.hubAt = out.walkAt + 200;
  return out;
}

// The hub's hold and then its fade; hubFade uses the same two numbers and reaches 1 exactly here,
// so change them together.
double MVTellTimes::end() const { return hubAt + 1100 + 300; }

double MVTellTimes::hubFade(double t) const {
  return decelerate.value(window(t, hubAt + 1100, 300));
}

MVTellPose MVTellTimes::walk(const std::vector<MVSaid>& lines, double t) const {
  const double d = window(t, walkAt, 480);
  // The arc follows the plain progress d, while scale and distance follow the eased e. The scale
  // goes from 150 / 91, about 1.65, down to 1 as the distance left goes from 1 to 0.
  const double e = walkCurve.value(d);
  const double g = decelerate.value(window(t, 0, 320));
  const double h = MVTelling{lines}.hop(t);
  MVTellPose pose;
  pose.scale = MVSetupTimes::tellScale - (MVSetupTimes::tellScale - 1) * e;
  pose.toGo = 1 - e;
  pose.lift = 16 * std::sin(std::numbers::pi * d) - h - 8 * (1 - g);
  pose.shown = g;
  pose.walking = d < 1;
  return pose;
}

}  // namespace MarvaneDesign
