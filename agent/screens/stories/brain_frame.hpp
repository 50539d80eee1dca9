#pragma once

// The brain story's model: its colour type, its four beats, the 28-value frame from which the
// whole stage is drawn, and the pure functions that give a beat's resting frame, the frame at
// any moment of a beat, and the blend between two frames. Times are milliseconds of beat time
// (since the beat's change); offsets are points, y down.
//
//   const MVBrainFrame shown = MVBrainFrame::at(MVBrainBeat::flooded, startFrame,
//                                               /*forward=*/true, 1200);
//
// A time field that is negative means "not started"; kSettledLongAgo means "started long ago
// and settled". Nothing here holds state or reads a clock.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "agent/kit/stories/story_looks.hpp"

namespace MarvaneStories {

using MarvaneDesign::stories::MVFace;
using MarvaneDesign::stories::MVGesture;

// A time that stands for "long ago": what a settled effect counts from.
inline constexpr double kSettledLongAgo = 1000000;

// An sRGB colour with its opacity, each 0…1, mixed per component.
struct MVRGBA {
  double r = 0, g = 0, b = 0, a = 0;

  // Red from bits 16-23, green 8-15, blue 0-7, each over 255.
  static MVRGBA hex(std::uint32_t rgb, double alpha);
  // The same with the opacity from bits 24-31.
  static MVRGBA argb(std::uint32_t argb);
  MVRGBA withAlpha(double alpha) const;
  MVRGBA mix(const MVRGBA& other, double k) const;
  friend bool operator==(const MVRGBA&, const MVRGBA&) = default;

  static const MVRGBA& healthyWash();
  static const MVRGBA& floodedWash();
  static const MVRGBA& dulledWash();
  static const MVRGBA& floodEdge();
  static const MVRGBA& healEdge();
};

enum class MVBrainBeat { healthy = 0, flooded = 1, dulled = 2, healing = 3 };
inline constexpr std::array<MVBrainBeat, 4> kAllBrainBeats{
    MVBrainBeat::healthy, MVBrainBeat::flooded, MVBrainBeat::dulled, MVBrainBeat::healing};
// The beat's place in the story, 0 to 3: a step to a higher one is a step forward.
inline constexpr int rawValue(MVBrainBeat beat) { return static_cast<int>(beat); }
// The face Kip shows while he waits in a beat.
MVFace face(MVBrainBeat beat);

// The brain's two tones: the fill of its outline and of its stem and lobe.
struct MVBrainHue {
  MVRGBA body;
  MVRGBA back;
  MVBrainHue mix(const MVBrainHue& other, double k) const;
  friend bool operator==(const MVBrainHue&, const MVBrainHue&) = default;

  static const MVBrainHue& healthy();
  static const MVBrainHue& flooded();
  static const MVBrainHue& dulled();
};

// A field of colour growing over the brain from its middle.
struct MVBrainSpread {
  MVBrainHue hue;
  double reach = 0;  // 0…1; at 1 it covers the brain
  MVRGBA edge;       // the colour of its advancing edge
  double solid = 0;  // the share that is solid before the edge begins
  friend bool operator==(const MVBrainSpread&, const MVBrainSpread&) = default;
};

struct MVBrainFrame {
  MVBrainHue under;                    // the base colours, under all spreads
  std::vector<MVBrainSpread> spreads;  // drawn in order over the base
  double streams = -1;                 // ms since the red streams began
  double streamsAlpha = 0;
  MVRGBA wash;       // the soft glow behind the brain
  double sheen = 1;  // strength of the glints
  double lift = 0;   // points the brain floats up
  double sink = 0;   // points it sinks down
  double shake = 0;  // points of sideways shake
  double bloom = 1;  // the brain's scale
  double wave = 0;   // the widening ring; 0 and 1 show none
  MVFace face = MVFace::happy;
  MVGesture gesture = MVGesture::idle;
  double hopAt = -1;  // beat time at which Kip's hop began
  double pill = 0;    // visibility of the day pill
  double pillPop = -1;
  int day = 1;
  double heal = 0;
  double done = -1;  // ms since the healing finished
  double lean = 0;   // degrees
  double step = 0;   // points sideways
  double slump = 0;
  double glow = 0;  // the red glow behind Kip
  bool sparked = false;
  double bounce = 0;
  double hopHeight = 1;
  double sparkles = -1;  // ms since the sparkles began to pop in
  double sparklesAlpha = 0;
  friend bool operator==(const MVBrainFrame&, const MVBrainFrame&) = default;

  static MVBrainFrame rest(MVBrainBeat beat);
  // The frame of `beat` at beat time t, from the frame that showed when the beat began (none:
  // the resting frame at every t), stepping forward into it or back.
  static MVBrainFrame at(MVBrainBeat beat, const std::optional<MVBrainFrame>& from, bool forward,
                         double t);

  // The steps of `at`, each on its own.
  // Finished colour folded into the base, so that at most one spread stays open.
  static MVBrainFrame settled(const MVBrainFrame& frame);
  // The passing effects of a start frame carried into a beat's first moments.
  static MVBrainFrame faded(const MVBrainFrame& frame, double t, bool keepPill);
  static MVBrainFrame blend(const MVBrainFrame& from, const MVBrainFrame& to, double t);
  static MVBrainFrame floodKeys(const MVBrainFrame& from, double t);
  static MVBrainFrame dullKeys(const MVBrainFrame& from, double t);
  static MVBrainFrame healKeys(const MVBrainFrame& from, double t);
};

}  // namespace MarvaneStories
