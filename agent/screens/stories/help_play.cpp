/*
 * Works out what the help story shows at each moment of one beat. begin starts a run and next
 * starts the following one from what is on screen; both fix the pace, the timings and the starting
 * picture, and the other const methods then answer from those. A spoken run has two tracks:
 * sceneFrame holds the old picture until times.stageIn and then plays the beat in place, while
 * frame walks the mascot aside, lets it talk and walks it back. skipIntro is the one method that
 * alters a running play.
 */
#include "agent/screens/stories/help_play.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;
using internal::ease;
using internal::lerp;
using MarvaneDesign::MVSayPace;
using MVFace = MVHelpFrame::MVFace;
using MVGesture = MVHelpFrame::MVGesture;

constexpr double kHelpWalkFor = 480;
constexpr double kHelpArcReach = 126;
constexpr double kHelpArc = 16;

MVSayPace helpPace(int skipped) {
  if (skipped == 0) return MVSayPace::read;
  return skipped == 1 ? MVSayPace::skim : MVSayPace::glance;
}

// Holds at 0 until the change, so at the speed of 1.3 a moment 100 ms after it gives 130.
double keyframeTime(const MVHelpSayTimes& times, double t) {
  return std::max(0.0, t - times.change) * MVHelpTimes::speed;
}

// The beat and sayFirst must be set before this call, since the timings depend on both; the title
// and the telling then read the timings just made.
void fillHelpTimes(MVHelpPlay& p, const std::vector<MVHelpWords>& words, MVSayPace pace) {
  const MVHelpWords& w = MVHelpPlay::wordsOf(words, p.beat);
  p.times = MVHelpSayTimes::make(p.beat, w.intro, w.title, p.sayFirst, pace);
  p.title = MarvaneDesign::MVSaid{w.title, p.times.headAt, std::nullopt};
  p.telling = MarvaneDesign::MVTelling{p.times.said};
}

// Call only after fillHelpTimes, because it reads lastUntil. Storing where the walk aside has got
// to by then lets walkBack start from that spot, even if the last line ends before the walk does.
void standAside(MVHelpPlay& p, const MVHelpFrame& from) {
  p.aside = std::pair{MVHelpPlay::walkAside(from, p.times.lastUntil), p.times.lastUntil};
}

// The mascot's fields of `kip` over the stage fields of `scene`.
MVHelpFrame withMascot(MVHelpFrame scene, const MVHelpFrame& kip) {
  scene.kipX = kip.kipX;
  scene.kipY = kip.kipY;
  scene.kipW = kip.kipW;
  scene.kipAlpha = kip.kipAlpha;
  scene.hop = kip.hop;
  scene.squashX = kip.squashX;
  scene.squashY = kip.squashY;
  scene.face = kip.face;
  scene.gesture = kip.gesture;
  scene.bob = kip.bob;
  scene.shadow = kip.shadow;
  scene.stage = kip.stage;
  scene.grow = kip.grow;
  scene.pop = kip.pop;
  scene.ring = kip.ring;
  scene.burst = kip.burst;
  return scene;
}

}  // namespace

// kipAlpha keeps its default 0, so walkAside fades the mascot in on the spot, with no distance to
// cover and so no arc.
MVHelpFrame MVHelpPlay::introFrame() {
  MVHelpFrame f;
  f.kipX = asideX;
  f.kipY = asideY;
  f.kipW = asideWidth;
  f.face = MVFace::determined;
  f.shadow = 1;
  return f;
}

MVFace MVHelpPlay::talkFace(MVHelpBeat beat) {
  return beat == MVHelpBeat::block ? MVFace::determined : MVFace::happy;
}

const MVHelpWords& MVHelpPlay::wordsOf(const std::vector<MVHelpWords>& words, MVHelpBeat beat) {
  static const MVHelpWords kNoHelpWords{};
  const auto i = static_cast<std::size_t>(rawValue(beat));
  return i < words.size() ? words[i] : kNoHelpWords;
}

MVHelpPlay MVHelpPlay::begin(MVHelpBeat beat, const std::vector<MVHelpWords>& words, int skipped,
                             std::set<MVHelpBeat>& saidFirst, std::optional<MVHelpBeat> playFrom,
                             double now) {
  MVHelpPlay p;
  p.beat = beat;
  p.start = now;
  if (!playFrom || *playFrom == beat) {
    p.forward = true;
    // Opening on grow leaves `from` empty, so playback reports the beat as played and rumbleCue
    // gives nothing.
    if (beat == MVHelpBeat::grow) {
      p.sayFirst = false;
      fillHelpTimes(p, words, helpPace(skipped));
      return p;
    }
    // The beat is marked as said even when two skips keep it silent, so a later opening will not
    // speak it.
    const bool heldBefore = saidFirst.contains(MVHelpBeat::block);
    saidFirst.insert(MVHelpBeat::block);
    p.sayFirst = !heldBefore && (skipped == 0 || skipped == 1);
    fillHelpTimes(p, words, helpPace(skipped));
    if (p.sayFirst) {
      p.from = introFrame();
      p.stageFrom = 0;
      standAside(p, *p.from);
    } else {
      p.from = MVHelpFrame();
    }
    return p;
  }
  p.forward = rawValue(*playFrom) < rawValue(beat);
  p.sayFirst = p.forward;
  if (p.forward) saidFirst.insert(beat);
  p.from = MVHelpFrame::finished(*playFrom);
  fillHelpTimes(p, words, helpPace(skipped));
  if (p.forward) standAside(p, *p.from);
  return p;
}

MVHelpPlay MVHelpPlay::next(MVHelpBeat to, const std::vector<MVHelpWords>& words, int& skipped,
                            std::set<MVHelpBeat>& saidFirst, double now, double t) const {
  const double s = stageOpacity(t);
  const bool ahead = rawValue(beat) < rawValue(to);
  bool firstTime = false;
  if (ahead) {
    // Leaving ahead while the stage is less than half visible counts as skipping. With skipped at
    // 1 and opacity 0.3 it becomes 2, so the next beat is silent and paced at a glance.
    if (sayFirst && s < 0.5) skipped = std::min(skipped + 1, 2);
    firstTime = saidFirst.insert(to).second;
  }
  MVHelpPlay p;
  p.beat = to;
  p.forward = ahead;
  p.sayFirst = firstTime && skipped < 2;
  // The new run starts from what is on screen. Once the stage has faded out fully, the finished
  // picture stands in for it, while the mascot keeps the pose it has now.
  p.from = withMascot(s > 0 ? sceneFrame(t) : MVHelpFrame::finished(beat), frame(t));
  fillHelpTimes(p, words, helpPace(skipped));
  p.start = now;
  p.skip = 0;
  p.leaving = shownWords(t);
  p.stageFrom = s;
  if (p.sayFirst) standAside(p, *p.from);
  return p;
}

void MVHelpPlay::skipIntro(double ms, int& skipped) {
  const double b = ms + skip;
  if (!sayFirst || !(times.stageIn > b)) return;
  // The walk back now starts from the pose at this moment, and the clock jumps to stageIn: with ms
  // at 1000 and stageIn at 4000, skip becomes 3000.
  aside = std::pair{frame(b), times.stageIn};
  skip = times.stageIn - ms;
  if (skipped < 2) skipped = 1;
}

double MVHelpPlay::stageOpacity(double t) const {
  if (sayFirst) {
    if (t < times.stageIn) return (1 - ease(0.4, 0, 0.2, 1, clamp01(t / 200))) * stageFrom;
    if (times.said.empty()) return 1;
    return ease(0.05, 0.7, 0.1, 1, clamp01((t - times.stageIn) / 420));
  }
  // Without speech the opacity carries on from stageFrom: at 0.4 it waits 100 ms, then reaches 1
  // at 300 ms.
  return stageFrom + (1 - stageFrom) * ease(0.4, 0, 0.2, 1, clamp01((t - 100) / 200));
}

std::pair<double, double> MVHelpPlay::stageRise(double t) const {
  if (!sayFirst || !(t >= times.stageIn)) return {0, 1};
  const double d =
      times.said.empty() ? 1 : ease(0.05, 0.7, 0.1, 1, clamp01((t - times.stageIn) / 420));
  return {(1 - d) * 14, 0.96 + 0.04 * d};
}

MVHelpFrame MVHelpPlay::sceneFrame(double t) const {
  if (sayFirst) {
    if (t < times.stageIn) return from.value_or(MVHelpFrame::finished(beat));
    return MVHelpFrame::inPlace(beat, keyframeTime(times, t));
  }
  const double k = forward && from ? t * MVHelpTimes::speed : t;
  return MVHelpFrame::afterStep(beat, from, forward, k);
}

MVHelpFrame MVHelpPlay::frame(double t) const {
  if (!from || !sayFirst || !aside) return sceneFrame(t);
  const auto& [walkedFrom, back] = *aside;
  const MVFace talk = talkFace(beat);
  if (t < back) {
    MVHelpFrame f = walkAside(*from, t);
    f.hop += telling.hop(t);
    const double firstLine = times.said.empty() ? 0 : times.said.front().at;
    if (t >= firstLine) {
      f.face = talk;
      f.gesture = MVGesture::idle;
    }
    return f;
  }
  MVHelpFrame f = walkBack(walkedFrom, MVHelpFrame::inPlace(beat, keyframeTime(times, t)), t, back);
  // The walk back can start before the stage returns, so the talking face is held until stageIn.
  // After skipIntro both times are equal and this no longer applies.
  if (t < times.stageIn) {
    f.face = talk;
    f.gesture = MVGesture::idle;
  }
  return f;
}

MVShownWords MVHelpPlay::shownWords(double t) const {
  return {.said = times.said, .saidT = t, .heading = title, .headT = headingTime(t)};
}

std::optional<double> MVHelpPlay::headingTime(double t) const {
  if (from && forward) return t;
  return std::nullopt;
}

MarvaneDesign::MVBeatPlayback MVHelpPlay::playback() const {
  if (!from || !forward) return MarvaneDesign::MVBeatPlayback::played();
  return MarvaneDesign::MVBeatPlayback(start, times.end, skip);
}

std::optional<std::pair<MarvaneDesign::MVRumble, double>> MVHelpPlay::rumbleCue(int typed) const {
  if (!from || !forward) return std::nullopt;
  return std::pair{MVHelpTimes::rumble(beat, typed), times.change};
}

MVHelpFrame MVHelpPlay::walkAside(const MVHelpFrame& from, double t) {
  const double p = clamp01((t - 60) / kHelpWalkFor);
  const double e = ease(0.42, 0, 0.58, 1, p);
  const double a = ease(0.05, 0.7, 0.1, 1, clamp01(t / 320));
  const double g = ease(0.4, 0, 0.2, 1, clamp01(t / 200));
  const double d = std::hypot(from.kipX - asideX, from.kipY - asideY);
  // A shorter walk gets a lower arc: 63 points give 8 of lift, 126 or more give 16.
  const double arc = kHelpArc * std::min(d / kHelpArcReach, 1.0);
  MVHelpFrame f = from;
  f.kipX = lerp(from.kipX, asideX, e);
  f.kipY = lerp(from.kipY, asideY, e);
  f.kipW = lerp(from.kipW, asideWidth, e);
  f.kipAlpha = lerp(from.kipAlpha, 1, a);
  // Rising into place while fading in, by a lift that shrinks as the mascot widens.
  const double rise = f.kipW > 0 ? (1 - a) * (1 - from.kipAlpha) * 1344 / f.kipW : 0;
  // Down is positive, so the arc is subtracted. From introFrame the mascot starts about 7.5 points
  // low (1344 / 180) and is level once the fade ends at 320 ms.
  f.hop = lerp(from.hop, 0, e) - arc * std::sin(std::numbers::pi * p) + rise;
  f.squashX = lerp(from.squashX, 1, e);
  f.squashY = lerp(from.squashY, 1, e);
  f.bob = lerp(from.bob, 1, e);
  f.shadow = lerp(from.shadow, 1, e);
  f.grow = from.grow * (1 - g);
  f.pop = 1;
  f.ring = -1;
  f.burst = -1;
  return f;
}

MVHelpFrame MVHelpPlay::walkBack(const MVHelpFrame& a, const MVHelpFrame& k, double t,
                                 double since) {
  if (!(t < since + kHelpWalkFor)) return k;
  const double p = clamp01((t - since) / kHelpWalkFor);
  const double e = ease(0.42, 0, 0.58, 1, p);
  const double d = std::hypot(a.kipX - k.kipX, a.kipY - k.kipY);
  MVHelpFrame f = k;
  f.kipX = lerp(a.kipX, k.kipX, e);
  f.kipY = lerp(a.kipY, k.kipY, e);
  f.kipW = lerp(a.kipW, k.kipW, e);
  f.kipAlpha = lerp(a.kipAlpha, k.kipAlpha, e);
  f.squashX = lerp(a.squashX, k.squashX, e);
  f.squashY = lerp(a.squashY, k.squashY, e);
  f.bob = lerp(a.bob, k.bob, e);
  f.shadow = lerp(a.shadow, k.shadow, e);
  f.grow = lerp(a.grow, k.grow, e);
  f.hop = lerp(a.hop, k.hop, e) -
          kHelpArc * std::min(d / kHelpArcReach, 1.0) * std::sin(std::numbers::pi * p);
  // The mascot keeps its old stage until the beat's own growth begins, so it does not change form
  // while merely walking.
  f.stage = k.grow > 0 ? k.stage : a.stage;
  return f;
}

}  // namespace MarvaneStories
