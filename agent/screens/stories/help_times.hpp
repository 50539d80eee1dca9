#pragma once

// The help story's timings and the pure lookups built on them: the day ladder of the grow
// beat, the typing ticks, a beat's buzzes and the narration timing of a beat. Keyframe
// milliseconds unless said otherwise; play time is keyframe time over `speed`.
//
//   MVHelpTimes::rumble(MVHelpBeat::block, 9)   // key ticks, the press, the hit, the shield

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/screens/stories/help_frame.hpp"

namespace MarvaneStories {

namespace MVHelpTimes {

inline constexpr double typeAt = 500;
inline constexpr double typeFor = 480;
inline constexpr double pressAt = 1050;
inline constexpr double loadAt = 1100;
inline constexpr double rowsAt = 1230;
inline constexpr double rowGap = 90;
inline constexpr double surpriseAt = 1450;
inline constexpr double crouchAt = 1600;
inline constexpr double jumpAt = 1700;
inline constexpr double wipeAt = 1900;
inline constexpr double landAt = 1960;
inline constexpr double shieldAt = 2150;
inline constexpr double blockedAt = 2300;
inline constexpr double blockEnd = 2650;
inline constexpr double walkFor = 640;
inline constexpr double backFor = 450;
inline constexpr double speed = 1.3;
inline constexpr double changeGap = 150;
inline constexpr int lastDay = 90;

struct DayStep {
  double at;
  int day;
  MarvaneCore::EmberStage stage;
};
inline constexpr std::array<DayStep, 7> days{{{800, 0, MarvaneCore::EmberStage::spark},
                                              {1100, 1, MarvaneCore::EmberStage::flicker},
                                              {1500, 7, MarvaneCore::EmberStage::glow},
                                              {1850, 14, MarvaneCore::EmberStage::flame},
                                              {2250, 30, MarvaneCore::EmberStage::blaze},
                                              {2600, 60, MarvaneCore::EmberStage::bonfire},
                                              {2950, 90, MarvaneCore::EmberStage::beacon}}};
// Whether the ladder's step to `day` rings: days 7, 30 and 90.
bool rings(int day);

struct Spot {
  double x, y, width;
  friend bool operator==(const Spot&, const Spot&) = default;
};
Spot kipSpot(MVHelpBeat beat);
// When the ladder reaches `day`; none for a day that is not on it.
std::optional<double> at(int day);
// The keyframe times at which each of `count` typed characters shows.
std::vector<double> keyTimes(int count);
// Play time of a keyframe time, to the nearest whole millisecond (halves away from zero).
double playMs(double keyframe);
// The beat's buzzes in play milliseconds from its change; `typed` characters tick (up to 12).
MarvaneDesign::MVRumble rumble(MVHelpBeat beat, int typed);

}  // namespace MVHelpTimes

struct MVHelpSayTimes {
  std::vector<MarvaneDesign::MVSaid> said;
  double stageIn = 0;
  double change = 0;
  double headAt = 0;
  double lastUntil = 0;
  double end = 0;
  friend bool operator==(const MVHelpSayTimes&, const MVHelpSayTimes&) = default;

  static MVHelpSayTimes make(MVHelpBeat beat, const std::vector<std::string>& intro,
                             const std::string& title, bool sayFirst,
                             MarvaneDesign::MVSayPace pace);
  // Keyframe time at play time `ms`: max(0, ms − change) × speed.
  double keyTime(double ms) const;
};

}  // namespace MarvaneStories
