#pragma once

// The brain story's timings and the pure lookups built on them: the day count of the healing
// beat, the healing spread's reach, Kip's hop, the narration timing of a beat and a beat's
// haptic buzzes. Milliseconds unless said otherwise.
//
//   MVBrainTimes::day(1160);                       // 7
//   MVBrainSayTimes::make(MVBrainBeat::flooded, intro, heading, /*sayFirst=*/true, pace)

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/screens/stories/brain_frame.hpp"

namespace MarvaneStories {

namespace MVBrainTimes {

inline constexpr double streamsAt = 250;
inline constexpr double floodReactAt = 250;
inline constexpr double spreadAt = 450;
inline constexpr double spreadFor = 1800;
inline constexpr double streamsFadeAt = 2000;
inline constexpr double shakeAt = 2200;
inline constexpr double shakeFor = 600;
inline constexpr double dullAt = 200;
inline constexpr double dullFor = 1500;
inline constexpr double sadAt = 300;
inline constexpr double healReactAt = 150;
inline constexpr double pillAt = 250;
inline constexpr double countAt = 700;
inline constexpr double countFor = 3000;
inline constexpr double healDoneAt = 3700;
inline constexpr double bloomFor = 520;
inline constexpr double waveFor = 900;
inline constexpr double blendFor = 450;
inline constexpr double calmHopAt = 380;
inline constexpr double leanFor = 220;
inline constexpr double leanTo = -8;
inline constexpr double stepTo = -8;
inline constexpr double leanRest = -3;
inline constexpr double settleFor = 400;
inline constexpr double stopAt = 900;
inline constexpr double worriedAt = 1300;
inline constexpr double glowShare = 0.5;
inline constexpr double sparkAt = 1000;
inline constexpr double leanBackFor = 400;
inline constexpr double bounceFor = 260;
inline constexpr double finalHop = 1.6;
inline constexpr double stageDrop = 46;
inline constexpr double stageDropFor = 560;
inline constexpr double stageFadeFor = 200;
inline constexpr double streamGrowFor = 650;
inline constexpr double streamGap = 70;
inline constexpr double swayFor = 4200;

// The day the healing count shows at beat time t: 1 until 700, 90 from 3700.
int day(double t);
// How far the green spread has grown at count progress p.
double healReach(double p);
// The first time 700, 710, … below 3700 at which the count shows at least `day`, with the
// count then; (the count at 3690, 3700) when none does.
std::pair<int, double> reached(int day);
// When the count reaches days 7, 30 and 60.
const std::array<double, 3>& milestones();
// The buzzes a beat plays from its change when stepped into forward; none for healthy.
std::optional<MarvaneDesign::MVRumble> rumble(MVBrainBeat beat);

}  // namespace MVBrainTimes

// Kip's hop over its 700 ms: a rise of 14 points while stretching, a squashed landing, a
// settle. Outside the hop: no offset, no stretch.
namespace MVHopKeys {

inline constexpr double length = 700;
struct Pose {
  double dy = 0;  // points, up is negative
  double widthScale = 1;
  double heightScale = 1;
  friend bool operator==(const Pose&, const Pose&) = default;
};
Pose at(double ms);

}  // namespace MVHopKeys

// When the parts of a beat happen, from the start of its play.
struct MVBrainSayTimes {
  std::vector<MarvaneDesign::MVSaid> said;  // the intro lines; none unless spoken first
  double stageIn = 0;                       // the stage comes back after the lines
  double change = 0;                        // beat time 0
  double headAt = 0;                        // the heading starts to appear
  double end = 0;
  double lastUntil = 0;  // the last line's end
  double kipReacts = 0;
  friend bool operator==(const MVBrainSayTimes&, const MVBrainSayTimes&) = default;

  static MVBrainSayTimes make(MVBrainBeat beat, const std::vector<std::string>& intro,
                              const std::string& heading, bool sayFirst,
                              MarvaneDesign::MVSayPace pace);
  // How long a heading of `heading`'s words takes to appear.
  static double headingTime(const std::string& heading);

  double beatTime(double ms) const;
  // The stage's share of its way back in after the spoken lines.
  double stageShown(double ms) const;
};

}  // namespace MarvaneStories
