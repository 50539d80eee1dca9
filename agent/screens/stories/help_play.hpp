#pragma once

// One running beat of the help story: the stage's opacity and rise, the stage's frame, the
// mascot's frame with its walk aside while it speaks and its walk back, the words that leave,
// the heading's clock, the caller's playback and the rumble, each a pure function of the play
// and its clock t = (now − start) × 1000 + skip in milliseconds; `start` is a reading of the
// motion clock in seconds, the clock of the story's timeline and of its rumble's sleeps:
//
//   MVHelpPlay play = MVHelpPlay::begin(MVHelpBeat::block, words, skipped, saidFirst,
//                                       std::nullopt, clock.now());
//   const double t = play.elapsed((clock.now() - play.start) * 1000);
//
// The caller hands one MVHelpWords per beat, in beat order; a beat without its entry speaks
// no intro and shows an empty heading.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/screens/stories/help_frame.hpp"
#include "agent/screens/stories/help_times.hpp"
#include "agent/screens/stories/shown_words.hpp"

namespace MarvaneStories {

struct MVHelpWords {
  std::string title;
  std::vector<std::string> intro;
  friend bool operator==(const MVHelpWords&, const MVHelpWords&) = default;
};

struct MVHelpPlay {
  // Where the mascot stands aside while it speaks.
  static constexpr double asideX = 180;
  static constexpr double asideY = 326;
  static constexpr double asideWidth = 180;

  MVHelpBeat beat = MVHelpBeat::block;
  std::optional<MVHelpFrame> from{};
  bool forward = true;
  bool sayFirst = false;
  MVHelpSayTimes times{};
  MarvaneDesign::MVSaid title{};
  MarvaneDesign::MVTelling telling{};
  double start = 0;  // seconds on the motion clock
  double skip = 0;   // ms
  std::optional<MVShownWords> leaving{};
  double stageFrom = 1;
  std::optional<std::pair<MVHelpFrame, double>> aside{};  // the frame walked back from, and when

  // Plays are the same run when these agree; the rest follows from them.
  friend bool operator==(const MVHelpPlay& a, const MVHelpPlay& b) {
    return a.beat == b.beat && a.start == b.start && a.skip == b.skip && a.sayFirst == b.sayFirst &&
           a.forward == b.forward;
  }

  // The frame the opening of the block beat starts from when it is spoken first.
  static MVHelpFrame introFrame();
  static MarvaneDesign::stories::MVFace talkFace(MVHelpBeat beat);
  static const MVHelpWords& wordsOf(const std::vector<MVHelpWords>& words, MVHelpBeat beat);

  static MVHelpPlay begin(MVHelpBeat beat, const std::vector<MVHelpWords>& words, int skipped,
                          std::set<MVHelpBeat>& saidFirst, std::optional<MVHelpBeat> playFrom,
                          double now);
  MVHelpPlay next(MVHelpBeat beat, const std::vector<MVHelpWords>& words, int& skipped,
                  std::set<MVHelpBeat>& saidFirst, double now, double t) const;
  void skipIntro(double ms, int& skipped);

  double elapsed(double ms) const { return ms + skip; }
  double stageOpacity(double t) const;
  // The stage's drop (points, down) and scale as it comes back in.
  std::pair<double, double> stageRise(double t) const;
  MVHelpFrame sceneFrame(double t) const;
  MVHelpFrame frame(double t) const;
  MVShownWords shownWords(double t) const;
  std::optional<double> headingTime(double t) const;
  MarvaneDesign::MVBeatPlayback playback() const;
  std::optional<std::pair<MarvaneDesign::MVRumble, double>> rumbleCue(int typed) const;

  static MVHelpFrame walkAside(const MVHelpFrame& from, double t);
  static MVHelpFrame walkBack(const MVHelpFrame& from, const MVHelpFrame& to, double t,
                              double since);
};

}  // namespace MarvaneStories
