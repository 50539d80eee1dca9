#pragma once

// The help story's model: two beats on a 360-point stage (a site blocked in a mock browser,
// then the mascot growing with the streak), the 36-value frame the stage is drawn from, and
// the pure functions that give a beat at a keyframe time, a blend of two frames and the frame
// after a step. Keyframe time runs 1.3 times as fast as play time, from the beat's change.
//
//   const MVHelpFrame shown = MVHelpFrame::afterStep(MVHelpBeat::grow, before, true, 900);
//
// The page's rows are always three values (its header and two skeleton rows), so a blend or a
// drawing never reads a row that is not there.

#include <array>
#include <optional>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneStories {

enum class MVHelpBeat { block = 0, grow = 1 };
inline constexpr std::array<MVHelpBeat, 2> kAllHelpBeats{MVHelpBeat::block, MVHelpBeat::grow};
inline constexpr int rawValue(MVHelpBeat beat) { return static_cast<int>(beat); }

struct MVHelpFrame {
  using MVFace = MarvaneDesign::stories::MVFace;
  using MVGesture = MarvaneDesign::stories::MVGesture;

  double kipX = 84;
  double kipY = 320;
  double kipW = 156;
  double kipAlpha = 0;
  double hop = 0;  // points, up is negative
  double squashX = 1;
  double squashY = 1;
  MVFace face = MVFace::proud;
  MVGesture gesture = MVGesture::idle;
  double bob = 1;
  double shadow = 0;
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  bool grown = false;
  double grow = 0;
  double pop = 1;
  double ring = -1;  // none below 0
  double grass = 0;
  double pill = 0;
  double pillPulse = 1;
  int day = 90;
  double browser = 0;
  double browserX = 0;
  double browserY = 0;
  double browserScale = 1;
  double typed = 1;
  bool caret = false;
  double press = 0;
  double load = -1;  // none below 0
  double loadAlpha = 0;
  std::array<double, 3> rows{0, 0, 0};
  double rowsAlpha = 0;
  double wipe = 1;
  double shield = 1;
  double blocked = 1;
  double knock = 0;
  double burst = -1;  // none below 0
  friend bool operator==(const MVHelpFrame&, const MVHelpFrame&) = default;

  // The beat's last picture; also the still one shown with reduce motion.
  static MVHelpFrame finished(MVHelpBeat beat);
  // The block beat at keyframe time t; `kipShown`: the mascot shows from the start.
  static MVHelpFrame block(double t, bool kipShown);
  // The grow beat, the mascot walking from the browser to the garden (`grow` is also the
  // garden's field, so the function takes the time in its name).
  static MVHelpFrame growAt(double t);
  // The beat with the mascot already at its spot and the browser in place or gone.
  static MVHelpFrame inPlace(MVHelpBeat beat, double t);
  static MVHelpFrame mix(const MVHelpFrame& a, const MVHelpFrame& b, double p);
  // The frame t ms after a step to `beat` from `from` (none: the finished picture).
  static MVHelpFrame afterStep(MVHelpBeat beat, const std::optional<MVHelpFrame>& from,
                               bool forward, double t);
};

}  // namespace MarvaneStories
