/*
 * Builds the play of one beat and answers from it, for a clock time t, what the brain, Kip and the
 * words look like. make and next choose whether the beat is spoken first, then fill the times and,
 * in a spoken beat, derive Kip's two walks from them, so that order has to stay. After that the
 * readers are const and compute from the stored fields; skipIntro alone changes a running play.
 * frame gives the brain, kipFrame puts Kip's own pose over it, and kipBody and kipLookAt build on
 * kipFrame. When the beat changes, next samples the old play at t, so that the new one starts from
 * what was showing.
 */
#include "agent/screens/stories/brain_play.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;
using internal::ease;
using MarvaneDesign::MVSaid;
using MarvaneDesign::MVSayPace;
using MarvaneDesign::MVWalk;
using MarvaneDesign::stories::MVEmberLook;
namespace S = MVBrainStage;

// Milliseconds on the play clock, not a duration: Kip stands still until then.
constexpr double kBrainWalkSetOff = 170;  // the walk to the middle, from the play's start
constexpr double kKipRelaxFor = 400;

// A walk with equal ends is allowed; kipBody then leaves out its crouch, stretch and landing.
MVWalk brainWalk(double from, double to, double at) {
  return {.from = from, .to = to, .at = at, .reach = S::walkReach, .arc = S::walkArc};
}

// The healing walk's base frame: Kip's pose fields from the running play, the rest from O.
MVBrainFrame poseFrom(MVBrainFrame base, const MVBrainFrame& kip) {
  // Just these five fields come from the running play, so Kip does not jump while the brain is put
  // back to its resting frame.
  base.lean = kip.lean;
  base.step = kip.step;
  base.slump = kip.slump;
  base.glow = kip.glow;
  base.sparked = kip.sparked;
  return base;
}

// The walks of a play that speaks first: to the middle, then back aside once the lines end.
void walksSpokenFirst(MVBrainPlay& p, double kipFrom) {
  // Needs p.times, so fillTimes has to run first.
  p.toward = brainWalk(kipFrom, S::middleX, kBrainWalkSetOff);
  // The way back starts from where the first walk has brought him when the lines end, which may be
  // short of the middle if the lines are brief. The walkLead of 110 ms before it leaves room for
  // the crouch in kipBody.
  p.aside = brainWalk(p.toward->position(p.times.lastUntil), S::kipRestX,
                      p.times.lastUntil + S::walkLead);
}

// Reads p.beat and p.sayFirst, so both must be set before the call. The telling is built from the
// times just made and has to be rebuilt if they change.
void fillTimes(MVBrainPlay& p, const std::vector<MVBrainWords>& words, MVSayPace pace) {
  const MVBrainWords& w = MVBrainPlay::wordsOf(words, p.beat);
  p.times = MVBrainSayTimes::make(p.beat, w.intro, w.heading, p.sayFirst, pace);
  p.heading = MVSaid{w.heading, p.times.headAt, std::nullopt};
  p.telling = MarvaneDesign::MVTelling{p.times.said};
}

// Used by kipLookAt while the lines are spoken; healing falls out of the switch to the hopeful
// face.
MVFace speakingFace(MVBrainBeat beat) {
  switch (beat) {
    case MVBrainBeat::healthy:
      return MVFace::happy;
    case MVBrainBeat::flooded:
      return MVFace::worried;
    case MVBrainBeat::dulled:
      return MVFace::sad;
    case MVBrainBeat::healing:
      break;
  }
  return MVFace::hopeful;
}

}  // namespace

// Grows in a straight line with x: at 137.75, halfway, 58.75 / 117.5 = 0.5 gives 165. Left of his
// rest, or for a NaN, the size stays 150, and past the middle it is capped at 180.
double MVBrainStage::kipSize(double x) {
  if (!(x > kipRestX)) return 150;
  return 150 + 30 * std::min(1.0, (x - kipRestX) / walkReach);
}

MVSayPace MVBrainPlay::pace(int skipped) {
  if (skipped <= 0) return MVSayPace::read;
  return skipped == 1 ? MVSayPace::skim : MVSayPace::glance;
}

// The result refers into the caller's vector, so it lasts only as long as that vector. The static
// empty entry lets a missing beat return a reference too.
const MVBrainWords& MVBrainPlay::wordsOf(const std::vector<MVBrainWords>& words, MVBrainBeat beat) {
  static const MVBrainWords kNoBrainWords{};
  const auto i = static_cast<std::size_t>(rawValue(beat));
  return i < words.size() ? words[i] : kNoBrainWords;
}

MVBrainPlay MVBrainPlay::make(MVBrainBeat beat, const std::vector<MVBrainWords>& words, int skipped,
                              std::set<MVBrainBeat>& saidFirst, std::optional<MVBrainBeat> playFrom,
                              double now) {
  MVBrainPlay p;
  p.beat = beat;
  p.start = now;
  // The story's opening is spoken once: a healthy beat already in saidFirst, or a skip count of 2,
  // falls through to the branches below.
  const bool opening = beat == MVBrainBeat::healthy &&
                       (!playFrom || *playFrom == MVBrainBeat::healthy) &&
                       !saidFirst.contains(MVBrainBeat::healthy) && skipped <= 1;
  if (opening) {
    saidFirst.insert(MVBrainBeat::healthy);
    p.from = MVBrainFrame::rest(MVBrainBeat::healthy);
    p.forward = true;
    p.sayFirst = true;
    fillTimes(p, words, pace(skipped));
    // Stage and Kip both start unseen. Kip's first walk runs from the middle to the middle, so he
    // fades in there and stays put until the lines end.
    p.stageFrom = 0;
    p.kipFrom = S::middleX;
    p.kipShown = 0;
    walksSpokenFirst(p, S::middleX);
  } else if (!playFrom || *playFrom == beat) {
    // With no start frame the play is settled from t = 0: the resting frame, a full stage and no
    // walks, rumble or playback.
    p.forward = true;
    p.sayFirst = false;
    fillTimes(p, words, pace(skipped));
  } else {
    p.from = MVBrainFrame::rest(*playFrom);
    p.forward = rawValue(*playFrom) < rawValue(beat);
    // A step forward from playFrom is spoken whatever saidFirst or the skip count hold; those two
    // are weighed in next.
    p.sayFirst = p.forward;
    if (p.sayFirst) saidFirst.insert(beat);
    fillTimes(p, words, pace(skipped));
    p.leaving = MVShownWords{
        .said = {}, .saidT = 0, .heading = {wordsOf(words, *playFrom).heading, 0, std::nullopt}};
    if (p.forward)
      walksSpokenFirst(p, S::kipRestX);
    else
      p.aside = brainWalk(S::kipRestX, S::kipRestX, 0);
  }
  return p;
}

MVBrainPlay MVBrainPlay::next(MVBrainBeat to, const std::vector<MVBrainWords>& words, int& skipped,
                              std::set<MVBrainBeat>& saidFirst, double now, double t) const {
  const double s = stageShown(t);
  MVBrainPlay p;
  p.beat = to;
  p.forward = rawValue(beat) < rawValue(to);
  if (p.forward) {
    // Leaving a spoken beat before its stage is half back counts as a skip, up to 2. From 0, the
    // first such step makes the next beat skim, and the second makes it glance, which drops the
    // speaking in the line below.
    if (sayFirst && s < 0.5) skipped = std::min(skipped + 1, 2);
    p.sayFirst = !saidFirst.contains(to) && pace(skipped) != MVSayPace::glance;
    if (p.sayFirst) saidFirst.insert(to);
  } else {
    p.sayFirst = false;
  }
  const MVBrainFrame kip = kipFrame(t);
  // With the stage fully hidden, the brain can change to the old beat's resting frame unseen, and
  // only Kip's pose must carry on. If any of the stage shows, the whole frame is kept to avoid a
  // jump.
  p.from = s > 0 ? kip : poseFrom(MVBrainFrame::rest(beat), kip);
  fillTimes(p, words, pace(skipped));
  p.start = now;
  p.skip = 0;
  p.leaving = shownWords(t);
  p.stageFrom = s;
  p.kipFrom = kipX(t);
  p.kipShown = kipShownAt(t);
  p.kipLook = kipLookAt(t);
  if (p.sayFirst)
    walksSpokenFirst(p, p.kipFrom);
  else
    p.aside = brainWalk(p.kipFrom, S::kipRestX, 0);
  return p;
}

void MVBrainPlay::skipIntro(double elapsed, int& skipped) {
  // After a skip the clock stands at stageIn, so a second tap returns here.
  if (!sayFirst || !(clock(elapsed) < times.stageIn)) return;
  // Must come before skip changes, because kipX has to read the place where Kip stands now. Moving
  // this walk's start also ends the speaking look in kipLookAt.
  aside = brainWalk(kipX(clock(elapsed)), S::kipRestX, times.stageIn);
  // Makes clock(elapsed) equal stageIn: with elapsed 900 and stageIn 2400, skip becomes 1500.
  skip = times.stageIn - elapsed;
  skipped = std::max(skipped, 1);
}

// A spoken beat has its intro before the brain's change, so play time must be mapped to beat time;
// without an intro the two are the same.
double MVBrainPlay::keyTime(double t) const { return sayFirst ? times.beatTime(t) : t; }

MVBrainFrame MVBrainPlay::frame(double t) const {
  std::optional<MVBrainFrame> startFrame = from;
  // Kip's old pose is cleared here because kipFrame eases it out on the play clock during the
  // intro; left in, it would come back when the beat's own keys begin.
  if (startFrame && sayFirst) {
    startFrame->lean = 0;
    startFrame->step = 0;
    startFrame->slump = 0;
    startFrame->glow = 0;
    startFrame->sparked = false;
  }
  return MVBrainFrame::at(beat, startFrame, forward, keyTime(t));
}

MVBrainFrame MVBrainPlay::kipFrame(double t) const {
  MVBrainFrame f = frame(t);
  // From times.change on, the beat's own keys move Kip; before it, his old pose relaxes to zero
  // over 400 ms.
  if (!sayFirst || !from || !(t < times.change)) return f;
  const double r = 1 - ease(0.42, 0, 0.58, 1, clamp01(t / kKipRelaxFor));
  f.lean = from->lean * r;
  f.step = from->step * r;
  f.glow = from->glow * r;
  const std::optional<double> out = sparkOut();
  // When a spark is to go out, the slump holds in full until the first line begins and eases away
  // from there; otherwise it relaxes with the rest.
  f.slump =
      from->slump * (out ? 1 - ease(0.42, 0, 0.58, 1, clamp01((t - *out) / kKipRelaxFor)) : r);
  f.sparked = from->sparked && t < out.value_or(kKipRelaxFor);
  return f;
}

// Opacity of the stage. A spoken beat fades it out from stageFrom, keeps it hidden for the lines
// and brings it back from stageIn. An unspoken one holds stageFrom for 100 ms, then reaches 1 at
// 300 ms.
double MVBrainPlay::stageShown(double t) const {
  if (!from) return 1;
  if (sayFirst) {
    if (t < times.stageIn)
      return stageFrom * (1 - ease(0.4, 0, 0.2, 1, clamp01(t / MVBrainTimes::stageFadeFor)));
    if (beat == MVBrainBeat::healthy)
      return ease(0, 0, 0.58, 1, clamp01((t - times.stageIn) / 200));
    return times.stageShown(t);
  }
  return stageFrom + (1 - stageFrom) * ease(0.4, 0, 0.2, 1, clamp01((t - 100) / 200));
}

std::pair<double, double> MVBrainPlay::stageMove(double t) const {
  if (!sayFirst || !(t >= times.stageIn)) return {0, 1};
  const double d = t - times.stageIn;
  if (beat == MVBrainBeat::healthy) {
    // The curve runs past 1 before it settles, so the brain overshoots its place and scale a
    // little and comes back.
    const double f = ease(0.34, 1.56, 0.64, 1, clamp01(d / MVBrainTimes::stageDropFor));
    return {(1 - f) * -MVBrainTimes::stageDrop, 0.9 + 0.1 * f};
  }
  // Without lines there is no return to animate, so f is 1 and the stage is in place at once.
  const double f = times.said.empty() ? 1 : ease(0.05, 0.7, 0.1, 1, clamp01(d / 420));
  return {(1 - f) * 14, 0.96 + 0.04 * f};
}

MVShownWords MVBrainPlay::shownWords(double t) const {
  return {.said = times.said, .saidT = t, .heading = heading, .headT = headT(t)};
}

std::optional<double> MVBrainPlay::headT(double t) const {
  if (from && forward) return t;
  return std::nullopt;
}

// On a step back the new heading waits 200 ms, the time leaveAlpha takes to reach 0, and is full
// at 400 ms.
double MVBrainPlay::headAlpha(double t) const {
  if (!from || forward) return 1;
  return ease(0.4, 0, 0.2, 1, clamp01((t - 200) / 200));
}

double MVBrainPlay::leaveAlpha(double t) const {
  return 1 - ease(0.4, 0, 0.2, 1, clamp01(t / 200));
}

// The walk aside wins from the moment it starts; before that the walk to the middle places Kip, or
// the point where the walk aside begins if there is none.
double MVBrainPlay::kipX(double t) const {
  if (!aside) return S::kipRestX;
  if (t >= aside->at) return aside->position(t);
  return toward ? toward->position(t) : aside->from;
}

double MVBrainPlay::kipSizeAt(double t) const { return S::kipSize(kipX(t)); }

double MVBrainPlay::kipShownAt(double t) const {
  if (kipShown >= 1) return 1;
  return kipShown + (1 - kipShown) * ease(0.05, 0.7, 0.1, 1, clamp01(t / 320));
}

double MVBrainPlay::kipLift(double t) const {
  const double nod = sayFirst ? telling.hop(t) : 0;
  if (!aside) return nod;
  const MVWalk* w = t >= aside->at ? &*aside : toward ? &*toward : nullptr;
  if (!w) return nod;
  return nod + w->lift(t);
}

// Works in beat time, as hopAt does. Only the height of the jump follows hopHeight; the squash and
// stretch do not.
MVHopKeys::Pose MVBrainPlay::hop(double t) const {
  const MVBrainFrame f = frame(t);
  const double k = keyTime(t);
  if (!(f.hopAt >= 0 && k >= f.hopAt)) return {};
  MVHopKeys::Pose pose = MVHopKeys::at(k - f.hopAt);
  pose.dy *= f.hopHeight;
  return pose;
}

MVKipBody MVBrainPlay::kipBody(double t) const {
  const MVBrainFrame k = kipFrame(t);
  const MVHopKeys::Pose h = hop(t);
  double wx = h.widthScale;
  double wy = h.heightScale;
  double tilt = 0;
  // Unlike kipX and kipLift, this turns to the walk aside 110 ms before it starts, so that its
  // crouch can show.
  const MVWalk* w = aside && t >= aside->at - S::walkLead ? &*aside : toward ? &*toward : nullptr;
  if (w && w->from != w->to) {
    const double a = w->at;
    // The crouch ends at 1.05 wide and 0.92 high, exactly where the stride below begins, so the
    // shape does not jump at take-off.
    if (t >= a - S::walkLead && t < a) {
      const double c = ease(0, 0, 0.58, 1, clamp01((t - a + S::walkLead) / S::walkLead));
      wx *= 1 + 0.05 * c;
      wy *= 1 - 0.08 * c;
    } else if (t >= a && t < a + MVWalk::duration) {
      const double s = std::sin(std::numbers::pi * (t - a) / MVWalk::duration);
      const double c = ease(0, 0, 0.58, 1, clamp01((t - a) / 120));
      wx *= 1 + 0.05 * (1 - c) - 0.03 * s;
      wy *= 1 - 0.08 * (1 - c) + 0.05 * s;
      tilt = (w->to > w->from ? 6 : -6) * s;
    } else if (t >= a + MVWalk::duration) {
      const double u = (t - a - MVWalk::duration) / 140;
      const double l = u > 0 && u < 1 ? std::sin(std::numbers::pi * u) : 0;
      wx *= 1 + 0.05 * l;
      wy *= 1 - 0.07 * l;
    }
  }
  double lean = k.lean + tilt;
  double step = k.step;
  // In a spoken beat the brain's shake reaches Kip only from times.change on. A shake of 10 points
  // then moves him 7 and tilts him 3 degrees.
  if (!(sayFirst && t < times.change)) {
    lean += 0.3 * k.shake;
    step += 0.7 * k.shake;
  }
  double flare = 0;
  // A single pulse of 260 ms, at its peak 130 ms after the spark goes out.
  if (const auto o = sparkOut()) {
    const double u = (t - *o) / 260;
    if (u > 0 && u < 1) flare = std::sin(std::numbers::pi * u);
  }
  return {.dx = step,
          .dy = h.dy + 5 * k.slump - 5 * k.bounce,
          .scaleX = wx * (1 + 0.03 * k.slump) * (1 - 0.02 * k.bounce),
          .scaleY = wy * (1 - 0.06 * k.slump) * (1 + 0.04 * k.bounce),
          .turn = lean,
          .glow = k.glow,
          .bob = 1 - 0.8 * k.slump,
          .flare = flare};
}

MVEmberLook MVBrainPlay::kipLookAt(double t) const {
  const MVBrainFrame k = kipFrame(t);
  const auto stage = k.sparked ? MarvaneCore::EmberStage::spark : MarvaneCore::EmberStage::flicker;
  const MVEmberLook own{k.face, k.gesture, stage, k.done >= 0 ? 1 : 0};
  // A spoken beat goes through four looks: the one carried from the old play until the first line,
  // the speaking face until he walks aside, pointing at the brain until kipReacts, then the
  // frame's own.
  if (!sayFirst || !aside) return own;
  const double first = times.said.empty() ? 0 : times.said.front().at;
  if (t < first) return kipLook.value_or(own);
  if (t < aside->at) return {speakingFace(beat), MVGesture::idle, stage, 0};
  if (t < times.kipReacts) return {MVFace::watch, MVGesture::point, stage, 0};
  return own;
}

std::optional<double> MVBrainPlay::sparkOut() const {
  // Without lines there is no moment to tie the spark to, and kipFrame puts it out after 400 ms
  // instead.
  if (beat != MVBrainBeat::healing || !sayFirst || !from || !from->sparked || times.said.empty())
    return std::nullopt;
  return times.said.front().at;
}

MarvaneDesign::MVBeatPlayback MVBrainPlay::playback() const {
  if (!from || !forward) return MarvaneDesign::MVBeatPlayback::played();
  return MarvaneDesign::MVBeatPlayback(start, times.end, skip);
}

// Buzzes belong to a forward step and start with the brain's change, in play time, so an intro
// delays them.
std::optional<std::pair<MarvaneDesign::MVRumble, double>> MVBrainPlay::rumble() const {
  if (!from || !forward) return std::nullopt;
  auto pattern = MVBrainTimes::rumble(beat);
  if (!pattern) return std::nullopt;
  return std::pair{std::move(*pattern), times.change};
}

}  // namespace MarvaneStories
