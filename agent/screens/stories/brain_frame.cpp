/*
 * Computes how the brain scene looks at time t of a beat, as a plain frame value with no stored
 * state. at() is the way in: without a previous frame it gives the beat's resting pose, otherwise
 * it settles that frame and either blends back or runs the beat's own keys. The step functions
 * start from faded(), which winds down leftovers of the previous beat, then overwrite what the new
 * one drives. Colour changes travel as spreads laid over a base hue, and settled() folds these
 * down between beats so they don't pile up.
 */
#include "agent/screens/stories/brain_frame.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/story_colors.hpp"
#include "agent/screens/stories/brain_times.hpp"
#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;
using internal::ease;
using internal::fading;
using internal::lerp;
namespace C = MarvaneDesign::MVStoryColor;

// The common start of the resting poses: no spreads, no shake, neutral scales. In the time fields,
// -1 stands for not running.
MVBrainFrame restingBase() {
  MVBrainFrame f;
  f.spreads.clear();
  f.streams = -1;
  f.streamsAlpha = 0;
  f.shake = 0;
  f.bloom = 1;
  f.wave = 0;
  f.hopAt = -1;
  f.pillPop = -1;
  f.bounce = 0;
  f.hopHeight = 1;
  return f;
}

// Blends to the healthy pose, then replaces the blend's sparkles with ones timed from the calm
// hop, so their age is negative until the hop begins. These lines must follow the blend, which
// sets the same fields.
MVBrainFrame healthyStep(const MVBrainFrame& from, double t) {
  MVBrainFrame f = MVBrainFrame::blend(from, MVBrainFrame::rest(MVBrainBeat::healthy), t);
  if (t >= MVBrainTimes::calmHopAt) f.hopAt = MVBrainTimes::calmHopAt;
  f.sparkles = t - MVBrainTimes::calmHopAt;
  f.sparklesAlpha = 1;
  return f;
}

// Four and a half swings whose size falls from 4.5 points to none over the shake.
double shakeSwing(double t) {
  if (t < MVBrainTimes::shakeAt || t > MVBrainTimes::shakeAt + MVBrainTimes::shakeFor) return 0;
  // u runs from 0 to 1, and the swing is zero at both ends, so the shake starts and stops without
  // a jump. Its first peak, near u = 1/18, is about 4.25 points.
  const double u = (t - MVBrainTimes::shakeAt) / MVBrainTimes::shakeFor;
  return (1 - u) * 4.5 * std::sin(2 * std::numbers::pi * 4.5 * u);
}

// A 260 ms bump at each milestone day of the count.
double milestoneBounce(double t) {
  double most = 0;
  for (const double m : MVBrainTimes::milestones()) {
    const double u = (t - m) / MVBrainTimes::bounceFor;
    // The largest bump wins instead of a sum, so milestones close together cannot push the bounce
    // above 1.
    if (u > 0 && u < 1) most = std::max(most, std::sin(std::numbers::pi * u));
  }
  return most;
}

}  // namespace

MVRGBA MVRGBA::hex(std::uint32_t rgb, double alpha) {
  // Bits above the low 24 are masked away, which lets argb() pass its whole value here. 0x80 in a
  // channel gives 128/255, about 0.5.
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

MVRGBA MVRGBA::argb(std::uint32_t argb) { return hex(argb, ((argb >> 24) & 0xFF) / 255.0); }

MVRGBA MVRGBA::withAlpha(double alpha) const { return {r, g, b, alpha}; }

MVRGBA MVRGBA::mix(const MVRGBA& o, double k) const {
  return {lerp(r, o.r, k), lerp(g, o.g, k), lerp(b, o.b, k), lerp(a, o.a, k)};
}

// Built on the first call and shared from then on, so callers may keep the reference. The other
// named colours and hues work the same way.
const MVRGBA& MVRGBA::healthyWash() {
  static const MVRGBA c = hex(C::brainHealthyWash, C::brainHealthyWashAlpha);
  return c;
}
const MVRGBA& MVRGBA::floodedWash() {
  static const MVRGBA c = hex(C::brainFloodedWash, C::brainFloodedWashAlpha);
  return c;
}
const MVRGBA& MVRGBA::dulledWash() {
  static const MVRGBA c = hex(C::brainDulledWash, C::brainDulledWashAlpha);
  return c;
}
const MVRGBA& MVRGBA::floodEdge() {
  static const MVRGBA c = hex(C::brainFloodEdge, 1);
  return c;
}
const MVRGBA& MVRGBA::healEdge() {
  static const MVRGBA c = hex(C::brainHealEdge, 1);
  return c;
}

MVFace face(MVBrainBeat beat) {
  switch (beat) {
    case MVBrainBeat::healthy:
      return MVFace::happy;
    case MVBrainBeat::flooded:
      return MVFace::worried;
    case MVBrainBeat::dulled:
      return MVFace::sad;
    case MVBrainBeat::healing:
      // Healing leaves the switch for the last return, which also covers a value outside the enum.
      break;
  }
  return MVFace::hopeful;
}

MVBrainHue MVBrainHue::mix(const MVBrainHue& o, double k) const {
  return {body.mix(o.body, k), back.mix(o.back, k)};
}

const MVBrainHue& MVBrainHue::healthy() {
  static const MVBrainHue h{MVRGBA::hex(C::brainHealthyBody, 1),
                            MVRGBA::hex(C::brainHealthyBack, 1)};
  return h;
}
const MVBrainHue& MVBrainHue::flooded() {
  static const MVBrainHue h{MVRGBA::hex(C::brainFloodedBody, 1),
                            MVRGBA::hex(C::brainFloodedBack, 1)};
  return h;
}
const MVBrainHue& MVBrainHue::dulled() {
  static const MVBrainHue h{MVRGBA::hex(C::brainDulledBody, 1), MVRGBA::hex(C::brainDulledBack, 1)};
  return h;
}

// Fields a case doesn't set keep the base's value. These poses are also the targets of blend(), so
// changing one moves the end of the backward steps too.
MVBrainFrame MVBrainFrame::rest(MVBrainBeat beat) {
  MVBrainFrame f = restingBase();
  switch (beat) {
    case MVBrainBeat::healthy:
      f.under = MVBrainHue::healthy();
      f.wash = MVRGBA::healthyWash();
      f.lift = 6;
      f.face = MVFace::happy;
      f.gesture = MVGesture::point;
      // An age long past the start, so the sparkles appear already settled instead of bursting out
      // again.
      f.sparkles = kSettledLongAgo;
      f.sparklesAlpha = 1;
      break;
    case MVBrainBeat::flooded:
      f.under = MVBrainHue::flooded();
      f.wash = MVRGBA::floodedWash();
      f.lift = 6;
      f.face = MVFace::worried;
      f.gesture = MVGesture::stop;
      f.lean = MVBrainTimes::leanRest;
      f.step = MVBrainTimes::stepTo;
      f.glow = MVBrainTimes::glowShare;
      break;
    case MVBrainBeat::dulled:
      f.under = MVBrainHue::dulled();
      f.wash = MVRGBA::dulledWash();
      f.sheen = 0.45;
      f.sink = 8;
      f.face = MVFace::sad;
      f.gesture = MVGesture::idle;
      f.slump = 1;
      f.sparked = true;
      break;
    case MVBrainBeat::healing:
      f.under = MVBrainHue::healthy();
      f.wash = MVRGBA::healthyWash();
      f.lift = 6;
      f.face = MVFace::joy;
      f.gesture = MVGesture::cheer;
      f.pill = 1;
      f.day = 90;
      f.heal = 1;
      f.done = kSettledLongAgo;
      break;
  }
  return f;
}

MVBrainFrame MVBrainFrame::at(MVBrainBeat beat, const std::optional<MVBrainFrame>& from,
                              bool forward, double t) {
  // With nothing to move from, t is ignored and the finished pose shows at once.
  if (!from) return rest(beat);
  // Done before any step, because the flood and heal keys add a spread of their own on top of
  // those they are given.
  const MVBrainFrame start = settled(*from);
  if (!forward) return blend(start, rest(beat), t);
  switch (beat) {
    case MVBrainBeat::healthy:
      return healthyStep(start, t);
    case MVBrainBeat::flooded:
      return floodKeys(start, t);
    case MVBrainBeat::dulled:
      return dullKeys(start, t);
    case MVBrainBeat::healing:
      break;
  }
  return healKeys(start, t);
}

// Reduces the spreads to at most one without a visible change where possible. A spread with reach
// 1 covers what lies beneath, so its hue becomes the base and the earlier ones are dropped.
MVBrainFrame MVBrainFrame::settled(const MVBrainFrame& frame) {
  MVBrainHue base = frame.under;
  std::vector<MVBrainSpread> kept;
  for (const MVBrainSpread& s : frame.spreads) {
    if (s.reach >= 1) {
      base = s.hue;
      kept.clear();
    } else {
      kept.push_back(s);
    }
  }
  while (kept.size() >= 2) {
    // Of the older partial spreads, one past halfway becomes the base and a smaller one vanishes.
    // Reaches of 0.7 and 0.3 leave the first hue as base and keep the 0.3 spread.
    if (kept.front().reach > 0.5) base = kept.front().hue;
    kept.erase(kept.begin());
  }
  MVBrainFrame out = frame;
  out.under = base;
  out.spreads = std::move(kept);
  return out;
}

// Carries the previous beat's passing effects on: running streams and sparkles keep ageing by t
// while their alpha is scaled down, and hops and pops are cancelled so they don't replay. Callers
// then overwrite the fields they drive.
MVBrainFrame MVBrainFrame::faded(const MVBrainFrame& frame, double t, bool keepPill) {
  MVBrainFrame f = frame;
  f.streams = frame.streams >= 0 ? frame.streams + t : -1;
  f.streamsAlpha = frame.streamsAlpha * fading(t, 250);
  f.shake = frame.shake * fading(t, 150);
  f.bloom = 1;
  f.wave = 0;
  f.hopAt = -1;
  f.pillPop = -1;
  if (!keepPill) f.pill = frame.pill * fading(t, 200);
  // A celebration that had begun is marked as long finished, so it doesn't start over in the next
  // beat.
  f.done = frame.done >= 0 ? kSettledLongAgo : -1;
  f.bounce = 0;
  f.hopHeight = 1;
  f.sparkles = frame.sparkles >= 0 ? frame.sparkles + t : -1;
  f.sparklesAlpha = frame.sparklesAlpha * fading(t, 250);
  return f;
}

MVBrainFrame MVBrainFrame::blend(const MVBrainFrame& from, const MVBrainFrame& to, double t) {
  // Clamped, so the blend holds its target once blendFor has passed.
  const double k = ease(0.42, 0, 0.58, 1, clamp01(t / MVBrainTimes::blendFor));
  MVBrainFrame f = faded(from, t, false);
  f.under = from.under.mix(to.under, k);
  // Left-over spreads keep their reach and turn into the target colour, edge included, so at k = 1
  // they can't be told from the base.
  for (MVBrainSpread& s : f.spreads) {
    s.hue = s.hue.mix(to.under, k);
    s.edge = s.edge.mix(to.under.body, k);
  }
  f.wash = from.wash.mix(to.wash, k);
  f.sheen = lerp(from.sheen, to.sheen, k);
  f.lift = lerp(from.lift, to.lift, k);
  f.sink = lerp(from.sink, to.sink, k);
  f.heal = lerp(from.heal, to.heal, k);
  f.lean = lerp(from.lean, to.lean, k);
  f.step = lerp(from.step, to.step, k);
  f.slump = lerp(from.slump, to.slump, k);
  f.glow = lerp(from.glow, to.glow, k);
  f.pill = lerp(from.pill, to.pill, k);
  f.sparklesAlpha = lerp(from.sparklesAlpha, to.sparklesAlpha, k);
  // Face, gesture and spark can't be interpolated, so they switch together at 150, early in the
  // move.
  const bool turned = t >= 150;
  f.face = turned ? to.face : from.face;
  f.gesture = turned ? to.gesture : from.gesture;
  f.sparked = turned ? to.sparked : from.sparked;
  // A pill on its way out keeps its old number while it fades, instead of showing the target's
  // day.
  f.day = to.pill > 0 ? to.day : from.day;
  // Sparkles that the target shows and the start did not appear already settled.
  if (f.sparkles < 0 && to.sparklesAlpha > 0) f.sparkles = kSettledLongAgo;
  return f;
}

// Runs the flood: old pose values ease out through settle, the new colour grows as a spread, and
// the figure reacts from floodReactAt on. It ends on the values of the resting flooded pose, with
// the colour held in a spread until settled() folds it in.
MVBrainFrame MVBrainFrame::floodKeys(const MVBrainFrame& from, double t) {
  namespace T = MVBrainTimes;
  const double grown = ease(0.45, 0, 0.35, 1, clamp01((t - T::spreadAt) / T::spreadFor));
  const double settle = ease(0, 0, 0.2, 1, clamp01(t / 600));
  // The control value 1.56 carries this curve above 1 before it returns, so the lean and step
  // overshoot their goal and spring back. Clamping applies to the input time, not to the result.
  const double swing = ease(0.34, 1.56, 0.64, 1, clamp01((t - T::floodReactAt) / T::leanFor));
  const double relax =
      ease(0.42, 0, 0.58, 1, clamp01((t - (T::shakeAt + T::shakeFor)) / T::leanBackFor));
  MVBrainFrame f = faded(from, t, false);
  f.under = from.under;
  f.spreads = from.spreads;
  // Pushed last so that it lies over the earlier spreads. The base stays as it was, because the
  // old colour must still show where the flood hasn't reached.
  f.spreads.push_back({MVBrainHue::flooded(), grown, MVRGBA::floodEdge(), 0.9});
  f.streams = t - T::streamsAt;
  f.streamsAlpha = 1 - clamp01((t - T::streamsFadeAt) / 500);
  f.wash = from.wash.mix(MVRGBA::floodedWash(), grown);
  f.sheen = lerp(from.sheen, 1, settle);
  f.lift = lerp(from.lift, 6, settle);
  f.sink = lerp(from.sink, 0, settle);
  // What is left of an earlier shake dies out over 150 and adds to the new one, so an interrupted
  // shake doesn't snap to zero.
  f.shake = from.shake * (1 - clamp01(t / 150)) + shakeSwing(t);
  f.bloom = 1;
  f.wave = 0;
  const bool reacted = t >= T::floodReactAt;
  f.face = !reacted ? from.face : t < T::worriedAt ? MVFace::surprised : MVFace::worried;
  f.gesture = !reacted ? from.gesture : t < T::stopAt ? MVGesture::point : MVGesture::stop;
  f.hopAt = reacted ? T::floodReactAt : -1;
  // Three stages in one value: the old lean eases to 0, swing carries it to leanTo, and relax
  // brings it back to leanRest after the shake.
  f.lean = lerp(lerp(from.lean * (1 - settle), T::leanTo, swing), T::leanRest, relax);
  f.step = lerp(from.step * (1 - settle), T::stepTo, swing);
  f.slump = from.slump * (1 - settle);
  // The larger of the fading old glow and the growing new one avoids a sum brighter than either.
  f.glow = std::max(from.glow * (1 - settle), T::glowShare * grown);
  f.sparked = reacted ? false : from.sparked;
  return f;
}

// Dulls in place, with no new spread: base, wash and left-over spreads all shift by k. Lean, step
// and glow follow e, which starts at once, so the figure straightens without waiting for dullAt.
MVBrainFrame MVBrainFrame::dullKeys(const MVBrainFrame& from, double t) {
  namespace T = MVBrainTimes;
  const double k = ease(0.42, 0, 0.58, 1, clamp01((t - T::dullAt) / T::dullFor));
  const double e = ease(0, 0, 0.58, 1, clamp01(t / T::settleFor));
  MVBrainFrame f = faded(from, t, false);
  const MVBrainHue& dulled = MVBrainHue::dulled();
  f.under = from.under.mix(dulled, k);
  for (MVBrainSpread& s : f.spreads) {
    s.hue = s.hue.mix(dulled, k);
    // Uses the hue just updated on the line before, so the edge melts into its own spread and has
    // the dulled body colour at k = 1.
    s.edge = s.edge.mix(s.hue.body, k);
  }
  f.wash = from.wash.mix(MVRGBA::dulledWash(), k);
  f.sheen = lerp(from.sheen, 0.45, k);
  f.lift = lerp(from.lift, 0, k);
  f.sink = lerp(from.sink, 8, k);
  f.slump = lerp(from.slump, 1, k);
  f.lean = from.lean * (1 - e);
  f.step = from.step * (1 - e);
  f.glow = from.glow * (1 - e);
  const bool sad = t >= T::sadAt;
  f.face = sad ? MVFace::sad : from.face;
  f.gesture = sad ? MVGesture::idle : from.gesture;
  // Once true it stays true here, so a start that was already sparked doesn't flicker off before
  // sparkAt.
  f.sparked = from.sparked || t >= T::sparkAt;
  return f;
}

// Lets one eased count drive the spread, wash, sheen, lift, sink and heal, so they move in step.
// The pose left from before eases out on its own, shorter or longer, over settleFor.
MVBrainFrame MVBrainFrame::healKeys(const MVBrainFrame& from, double t) {
  namespace T = MVBrainTimes;
  const double count = ease(0.42, 0, 0.2, 1, clamp01((t - T::countAt) / T::countFor));
  const double e = ease(0, 0, 0.58, 1, clamp01(t / T::settleFor));
  const double eased = ease(0.42, 0, 0.58, 1, clamp01(t / T::settleFor));
  // Negative until healing is done. The sign splits the reaction below and holds back the bloom,
  // wave and celebration.
  const double since = t - T::healDoneAt;
  MVBrainFrame f = faded(from, t, false);
  f.under = from.under;
  f.spreads = from.spreads;
  f.spreads.push_back({MVBrainHue::healthy(), T::healReach(count), MVRGBA::healEdge(), 0.72});
  f.wash = from.wash.mix(MVRGBA::healthyWash(), count);
  f.sheen = lerp(from.sheen, 1, count);
  f.lift = lerp(from.lift, 6, count);
  f.sink = lerp(from.sink, 0, count);
  f.heal = count;
  f.day = T::day(t);
  f.pill = t < T::pillAt ? 0 : 1;
  // Negative before pillAt, when the pill is hidden, then counts up as its age.
  f.pillPop = t - T::pillAt;
  // Half a sine swells the brain to 1.06 midway and returns to 1 at both ends, so it meets the
  // resting size without a jump.
  f.bloom = since >= 0 && since <= T::bloomFor
                ? 1 + 0.06 * std::sin(std::numbers::pi * since / T::bloomFor)
                : 1;
  f.wave = since < 0 ? 0 : clamp01(since / T::waveFor);
  f.done = since >= 0 ? since : -1;
  // Three phases: the old pose until healReactAt, determination until healDoneAt, then joy. hopAt
  // holds a start time, not an age, so moving it to healDoneAt begins a second hop with its own
  // height.
  if (t < T::healReactAt) {
    f.face = from.face;
    f.gesture = from.gesture;
    f.hopAt = -1;
    f.hopHeight = 1;
  } else if (since < 0) {
    f.face = MVFace::determined;
    f.gesture = MVGesture::stop;
    f.hopAt = T::healReactAt;
    f.hopHeight = 1;
  } else {
    f.face = MVFace::joy;
    f.gesture = MVGesture::cheer;
    f.hopAt = T::healDoneAt;
    f.hopHeight = T::finalHop;
  }
  f.lean = from.lean * (1 - e);
  f.step = from.step * (1 - e);
  f.glow = from.glow * (1 - e);
  f.slump = from.slump * (1 - eased);
  f.sparked = t >= T::healReactAt ? false : from.sparked;
  f.bounce = milestoneBounce(t);
  return f;
}

}  // namespace MarvaneStories
