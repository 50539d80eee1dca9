/*
 * Turns elapsed milliseconds into the story's numbers, keeping nothing between calls except one
 * cached set of milestones. Two clocks are in use: MVBrainSayTimes::make lays out a whole play
 * from its start, and beatTime shifts that clock so that 0 is the moment the change begins, which
 * is what the day count and the buzzes are timed from. The milestones are found by searching the
 * same curve that gives the day count, so the healing taps stay in step with the number shown.
 */
#include "agent/screens/stories/brain_times.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/onboarding/rumble_patterns.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/screens/stories/internal/said_pace.hpp"
#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;
using internal::ease;
using internal::lerp;

// The count runs in 10 ms steps from 700 to 3690 when its milestones are looked for.
constexpr int kCountSearchFrom = 700;
constexpr int kCountSearchStep = 10;
constexpr int kCountSearchTo = 3700;

// The healing spread's reach at every twentieth of the count.
constexpr std::array<double, 21> kHealReach{0,     0.132, 0.187, 0.229, 0.265, 0.296, 0.324,
                                            0.352, 0.379, 0.407, 0.434, 0.46,  0.485, 0.511,
                                            0.537, 0.562, 0.586, 0.611, 0.638, 0.674, 1};

struct HopKey {
  double at;
  MVHopKeys::Pose pose;
};
constexpr std::array<HopKey, 4> kHopKeys{
    {{0, {0, 1, 1}}, {0.35, {-14, 0.97, 1.03}}, {0.65, {0, 1.04, 0.96}}, {1, {0, 1, 1}}}};

struct BeatSettle {
  std::optional<double> settle;  // when the beat's main change is over
  double length;
  double kip;  // from the change
};
// The figures repeat MVBrainTimes and have to move with it: flooded settles at shakeAt and ends
// with the shake (2200 + 600), while healing settles at healDoneAt and ends with the bloom (3700 +
// 520).
BeatSettle beatSettle(MVBrainBeat beat) {
  switch (beat) {
    case MVBrainBeat::healthy:
      return {std::nullopt, 0, 0};
    case MVBrainBeat::flooded:
      return {2200, 2800, 250};
    case MVBrainBeat::dulled:
      return {1500, 1700, 300};
    case MVBrainBeat::healing:
      break;
  }
  return {3700, 4220, 150};
}

}  // namespace

int MVBrainTimes::day(double t) {
  const double count = ease(0.42, 0, 0.2, 1, clamp01((t - countAt) / countFor));
  return 1 + static_cast<int>(std::round(89 * count));
}

double MVBrainTimes::healReach(double p) {
  const double x = 20 * clamp01(p);
  // At p = 1, x is 20 and the cap holds i at 19, so i + 1 stays inside the table. At p = 0.975 the
  // reach is halfway from 0.674 to 1, which is 0.837.
  const auto i = std::min<std::size_t>(19, static_cast<std::size_t>(x));
  return kHealReach[i] + (kHealReach[i + 1] - kHealReach[i]) * (x - static_cast<double>(i));
}

std::pair<int, double> MVBrainTimes::reached(int wanted) {
  for (int m = kCountSearchFrom; m < kCountSearchTo; m += kCountSearchStep)
    if (day(m) >= wanted) return {day(m), m};
  return {day(kCountSearchTo - kCountSearchStep), kCountSearchTo};
}

const std::array<double, 3>& MVBrainTimes::milestones() {
  static const std::array<double, 3> times{reached(7).second, reached(30).second,
                                           reached(60).second};
  return times;
}

std::optional<MarvaneDesign::MVRumble> MVBrainTimes::rumble(MVBrainBeat beat) {
  namespace P = MarvaneDesign::MVRumblePatterns;
  switch (beat) {
    case MVBrainBeat::healthy:
      return std::nullopt;
    case MVBrainBeat::flooded:
      return P::racingHeart(spreadAt, shakeAt, shakeFor);
    case MVBrainBeat::dulled:
      return P::fadeOut(dullAt);
    case MVBrainBeat::healing:
      break;
  }
  const auto& m = milestones();
  return P::taps({m[0], m[1], m[2]}, healDoneAt);
}

MVHopKeys::Pose MVHopKeys::at(double ms) {
  // Written as a negation so that NaN also gives the resting pose.
  if (!(ms >= 0 && ms < length)) return {};
  const double u = ms / length;
  // Finds the first key at or past u. 350 ms gives u = 0.5, between the keys at 0.35 and 0.65, so
  // Kip is coming down from -14 to 0.
  std::size_t upper = 1;
  while (upper + 1 < kHopKeys.size() && kHopKeys[upper].at < u) ++upper;
  const HopKey& lo = kHopKeys[upper - 1];
  const HopKey& hi = kHopKeys[upper];
  const double g = ease(0.3, 0.7, 0.4, 1, (u - lo.at) / (hi.at - lo.at));
  return {lerp(lo.pose.dy, hi.pose.dy, g), lerp(lo.pose.widthScale, hi.pose.widthScale, g),
          lerp(lo.pose.heightScale, hi.pose.heightScale, g)};
}

double MVBrainSayTimes::headingTime(const std::string& heading) {
  const auto words = static_cast<double>(MarvaneDesign::MVSaidText::wordRanges(heading).size());
  return 460 + 65 * std::max(0.0, words - 1);
}

MVBrainSayTimes MVBrainSayTimes::make(MVBrainBeat beat, const std::vector<std::string>& intro,
                                      const std::string& heading, bool sayFirst,
                                      MarvaneDesign::MVSayPace pace) {
  MVBrainSayTimes s;
  if (sayFirst)
    s.said = MarvaneDesign::MVTelling::timeLines(intro, internal::saidPaceFor(pace), 200).said;
  if (!s.said.empty()) {
    s.lastUntil = s.said.back().until.value_or(s.said.back().at);
    s.stageIn = s.lastUntil + 260;
    s.change = beat == MVBrainBeat::healthy ? s.stageIn : s.stageIn + 200;
  }
  const double h = headingTime(heading);
  const BeatSettle b = beatSettle(beat);
  // Starts the heading so that it finishes 120 ms after the change settles, but no sooner than 200
  // ms after the stage begins to return. Flooded, with no spoken lines and a five-word heading (h
  // = 720), starts it at 2200 + 120 - 720 = 1600.
  s.headAt = b.settle ? std::max(s.stageIn + 200, s.change + *b.settle + 120 - h) : s.change + 120;
  s.end = std::max({s.headAt + h + 500, s.change + b.length + 300, s.stageIn + 420});
  const double kip = beat == MVBrainBeat::healthy ? 0 : s.change + b.kip;
  s.kipReacts = std::max(kip, s.stageIn + 260);
  return s;
}

double MVBrainSayTimes::beatTime(double ms) const { return std::max(0.0, ms - change); }

double MVBrainSayTimes::stageShown(double ms) const {
  if (said.empty()) return 1;
  return ease(0.05, 0.7, 0.1, 1, clamp01((ms - stageIn) / 420));
}

}  // namespace MarvaneStories
