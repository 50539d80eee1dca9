#pragma once

// One run of a beat of the brain story: everything the story shows is a pure function of the
// play and its clock t = (now − start) × 1000 + skip, in milliseconds, where `start` is a reading
// of the motion clock (seconds), the clock the player's timeline and its rumble's sleeps run
// on, so that a change of the wall clock neither jumps the story nor stretches its buzzes:
//
//   MVBrainPlay play = MVBrainPlay::make(MVBrainBeat::healthy, words, skipped, saidFirst,
//                                        std::nullopt, clock.now());
//   const double t = play.clock((clock.now() - play.start) * 1000);
//   draw(play.frame(t), play.kipBody(t), play.kipLookAt(t));
//
// The caller hands one MVBrainWords per beat, in beat order; a beat without its entry speaks
// no intro and shows an empty heading.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/screens/stories/brain_frame.hpp"
#include "agent/screens/stories/brain_times.hpp"
#include "agent/screens/stories/shown_words.hpp"

namespace MarvaneStories {

// The stage's places: Kip's rest, the middle he walks to, and his walks between them.
namespace MVBrainStage {
inline constexpr double kipRestX = 79;
inline constexpr double middleX = 196.5;
inline constexpr double walkReach = 117.5;
inline constexpr double walkArc = 26;
inline constexpr double walkLead = 110;
// Kip's size for a frame centre at x: 150 at his rest, growing to 180 at the middle.
double kipSize(double x);
}  // namespace MVBrainStage

struct MVBrainWords {
  std::vector<std::string> intro;
  std::string heading;
  friend bool operator==(const MVBrainWords&, const MVBrainWords&) = default;
};

// Kip's body at a moment, applied to the caller's mascot view about his feet.
struct MVKipBody {
  double dx = 0;
  double dy = 0;
  double scaleX = 1;
  double scaleY = 1;
  double turn = 0;  // degrees
  double glow = 0;
  double bob = 1;
  double flare = 0;
  friend bool operator==(const MVKipBody&, const MVKipBody&) = default;
};

struct MVBrainPlay {
  MVBrainBeat beat = MVBrainBeat::healthy;
  std::optional<MVBrainFrame> from{};
  bool forward = true;
  bool sayFirst = false;
  MVBrainSayTimes times{};
  MarvaneDesign::MVSaid heading{};
  MarvaneDesign::MVTelling telling{};
  double start = 0;  // seconds on the motion clock
  double skip = 0;   // ms
  std::optional<MVShownWords> leaving{};
  double stageFrom = 1;
  double kipFrom = MVBrainStage::kipRestX;
  double kipShown = 1;
  std::optional<MarvaneDesign::stories::MVEmberLook> kipLook{};
  std::optional<MarvaneDesign::MVWalk> toward{};
  std::optional<MarvaneDesign::MVWalk> aside{};
  friend bool operator==(const MVBrainPlay&, const MVBrainPlay&) = default;

  // The pace the reader's skip count asks for: read, skim, then glance from two on.
  static MarvaneDesign::MVSayPace pace(int skipped);
  // The words of a beat; empty when the caller gave none for it.
  static const MVBrainWords& wordsOf(const std::vector<MVBrainWords>& words, MVBrainBeat beat);

  // The first play of a story, opened at `beat`, or stepped into from `playFrom`.
  static MVBrainPlay make(MVBrainBeat beat, const std::vector<MVBrainWords>& words, int skipped,
                          std::set<MVBrainBeat>& saidFirst, std::optional<MVBrainBeat> playFrom,
                          double now);
  // The play that replaces this running one, at its clock t, when the caller changes the beat.
  MVBrainPlay next(MVBrainBeat beat, const std::vector<MVBrainWords>& words, int& skipped,
                   std::set<MVBrainBeat>& saidFirst, double now, double t) const;
  // A tap during the spoken intro jumps the clock to the stage's return.
  void skipIntro(double elapsed, int& skipped);

  double clock(double elapsed) const { return elapsed + skip; }
  double keyTime(double t) const;
  MVBrainFrame frame(double t) const;
  MVBrainFrame kipFrame(double t) const;
  double stageShown(double t) const;
  // The stage's drop (points) and scale as it comes back in.
  std::pair<double, double> stageMove(double t) const;
  MVShownWords shownWords(double t) const;
  std::optional<double> headT(double t) const;
  double headAlpha(double t) const;
  double leaveAlpha(double t) const;
  double kipX(double t) const;
  double kipSizeAt(double t) const;
  double kipShownAt(double t) const;
  double kipLift(double t) const;
  MVHopKeys::Pose hop(double t) const;
  MVKipBody kipBody(double t) const;
  MarvaneDesign::stories::MVEmberLook kipLookAt(double t) const;
  // When Kip's spark goes out in a healing beat spoken first from a sparked frame.
  std::optional<double> sparkOut() const;
  MarvaneDesign::MVBeatPlayback playback() const;
  // The buzzes to play and the play time they start at.
  std::optional<std::pair<MarvaneDesign::MVRumble, double>> rumble() const;
};

}  // namespace MarvaneStories
