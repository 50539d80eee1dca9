/*
 * Turns a beat's keyframe times into buzz, heading and narration times in play milliseconds. Play
 * time is keyframe time divided by speed, and a spoken intro delays the whole beat by change.
 * MVHelpSayTimes works out that delay once, and keyTime then undoes both steps to find the
 * keyframe to draw.
 */
#include "agent/screens/stories/help_times.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/onboarding/rumble_patterns.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/screens/stories/internal/said_pace.hpp"

namespace MarvaneStories {

namespace {

constexpr int kMostKeyTicks = 12;

// The climax and the end of a beat, in keyframe time.
double climaxOf(MVHelpBeat beat) {
  return beat == MVHelpBeat::block ? MVHelpTimes::blockedAt : 2950;
}
double endOf(MVHelpBeat beat) { return beat == MVHelpBeat::block ? MVHelpTimes::blockEnd : 3290; }

}  // namespace

bool MVHelpTimes::rings(int day) { return day == 7 || day == 30 || day == 90; }

MVHelpTimes::Spot MVHelpTimes::kipSpot(MVHelpBeat beat) {
  return beat == MVHelpBeat::block ? Spot{84, 320, 156} : Spot{180, 296, 168};
}

std::optional<double> MVHelpTimes::at(int day) {
  for (const DayStep& step : days)
    if (step.day == day) return step.at;
  return std::nullopt;
}

std::vector<double> MVHelpTimes::keyTimes(int count) {
  std::vector<double> times;
  // A count of 0 or less skips the loop, so nothing divides by it. Four characters show at 500,
  // 620, 740 and 860.
  for (int j = 0; j < count; ++j) times.push_back(typeAt + typeFor * j / count);
  return times;
}

double MVHelpTimes::playMs(double keyframe) { return std::round(keyframe / speed); }

MarvaneDesign::MVRumble MVHelpTimes::rumble(MVHelpBeat beat, int typed) {
  namespace P = MarvaneDesign::MVRumblePatterns;
  if (beat == MVHelpBeat::block) {
    std::vector<double> keys;
    // Longer text still gets 12 ticks, spread over the same 480 ms and so 40 ms apart in keyframe
    // time.
    for (const double k : keyTimes(std::clamp(typed, 0, kMostKeyTicks))) keys.push_back(playMs(k));
    return P::ticks(keys, playMs(pressAt), playMs(wipeAt), playMs(shieldAt));
  }
  std::vector<std::pair<double, bool>> steps;
  // Leaves out day 0, and day 90 too, whose time is passed separately below.
  for (std::size_t i = 1; i + 1 < days.size(); ++i)
    steps.emplace_back(playMs(days[i].at), rings(days[i].day));
  return P::steps(steps, playMs(walkFor), playMs(days.back().at));
}

MVHelpSayTimes MVHelpSayTimes::make(MVHelpBeat beat, const std::vector<std::string>& intro,
                                    const std::string& title, bool sayFirst,
                                    MarvaneDesign::MVSayPace pace) {
  MVHelpSayTimes s;
  if (sayFirst)
    s.said = MarvaneDesign::MVTelling::timeLines(intro, internal::saidPaceFor(pace), 200).said;
  if (!s.said.empty()) {
    s.lastUntil = s.said.back().until.value_or(s.said.back().at);
    s.stageIn = s.lastUntil + 260;
    s.change = s.stageIn + MVHelpTimes::changeGap;
  }
  const auto words = static_cast<double>(MarvaneDesign::MVSaidText::wordRanges(title).size());
  const double headDur = 460 + 65 * std::max(0.0, words - 1);
  const double base = climaxOf(beat) / MVHelpTimes::speed;
  // Counts back from the climax so that the heading's time runs out 120 ms after it, but starts no
  // sooner than 200 ms after stageIn. For block with four words and no intro, headDur is 655 and
  // headAt about 1769 + 120 − 655 = 1234.
  s.headAt = std::max(s.stageIn + 200, base + s.change + 120 - headDur);
  s.end = endOf(beat) / MVHelpTimes::speed + s.change + 300;
  if (!s.said.empty()) s.end = std::max(s.end, s.headAt + headDur + 500);
  return s;
}

double MVHelpSayTimes::keyTime(double ms) const {
  return std::max(0.0, ms - change) * MVHelpTimes::speed;
}

}  // namespace MarvaneStories
