#pragma once

// Touch feedback as a small vocabulary of named gestures (a click, a tick, a thud, a spin, a
// rise, a fall, a hold), each of a fixed shape, voiced by a palette: with waveforms, with a
// reduced set of primitives, or not at all. A piece (parts of notes laid out in milliseconds)
// renders into strokes, one haptic event each.
//
//   auto strokes = MVHapticPalette::waveform().strokes(piece);   // the events to play
//   auto one = MVHapticPalette::strokes(MVHapticGesture::thud, 1);
//
// Pure values; nothing here touches the haptic engine.

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

// Raw values are the case names (platform::rawValue, fromRawValue, allCases in this order).
enum class MVHapticGesture {
  click,
  tick,
  lowTick,
  thud,
  spin,
  quickRise,
  slowRise,
  quickFall,
  hold
};

inline constexpr platform::RawValueTable<MVHapticGesture, 9> kHapticGestureNames{{
    {MVHapticGesture::click, "click"},
    {MVHapticGesture::tick, "tick"},
    {MVHapticGesture::lowTick, "lowTick"},
    {MVHapticGesture::thud, "thud"},
    {MVHapticGesture::spin, "spin"},
    {MVHapticGesture::quickRise, "quickRise"},
    {MVHapticGesture::slowRise, "slowRise"},
    {MVHapticGesture::quickFall, "quickFall"},
    {MVHapticGesture::hold, "hold"},
}};
constexpr const auto& rawValueTable(MVHapticGesture) { return kHapticGestureNames; }

// One haptic event: a tap (transient, `ms` 0) or a buzz of `ms` milliseconds.
struct MVHapticStroke {
  int at = 0;  // ms from the start of the piece
  int ms = 0;
  double intensity = 0;
  double sharpness = 0;
  bool transient = false;
  friend bool operator==(const MVHapticStroke&, const MVHapticStroke&) = default;
};

// One gesture inside a part, after `delay` ms of silence since the previous note's end (or the
// part's start).
struct MVHapticNote {
  MVHapticGesture gesture = MVHapticGesture::click;
  double scale = 1;
  int delay = 0;
  friend bool operator==(const MVHapticNote&, const MVHapticNote&) = default;
};

struct MVHapticPalette;

// A run of notes starting `after` ms into the piece. A piece is a list of independent parts.
struct MVHapticPart {
  int after = 0;
  std::vector<MVHapticNote> notes;
  // The sum of the notes' delays and the palette's lengths of their gestures.
  int length(const MVHapticPalette& palette) const;
  friend bool operator==(const MVHapticPart&, const MVHapticPart&) = default;
};
using MVHapticPiece = std::vector<MVHapticPart>;

// A step of a phrase (the arrangement's unit): a gesture at a strength after a gap; a scale
// of 0 or less is a rest that takes time and sounds nothing.
struct MVHapticStep {
  MVHapticGesture gesture = MVHapticGesture::click;
  double scale = 1;
  int gap = 0;
  friend bool operator==(const MVHapticStep&, const MVHapticStep&) = default;
};

struct MVHapticPalette {
  enum class Kind { waveform, primitives, silent };
  Kind kind = Kind::waveform;
  // Overrides of the drawn lengths; for primitives also the gestures the device can voice.
  std::map<MVHapticGesture, int> lengths{};

  static const MVHapticPalette& waveform();
  static const MVHapticPalette& silent();
  static const std::map<MVHapticGesture, int>& s23PrimitiveLengths();

  struct Segment {
    int ms = 0;
    int amp = 0;  // 1…255
    friend bool operator==(const Segment&, const Segment&) = default;
  };
  static int drawnLength(MVHapticGesture gesture);
  // 0.42 at or below 0 (and for a scale that is not a number), rising to 1 at 1.
  static double strength(double scale);
  static std::vector<Segment> shape(MVHapticGesture gesture, double scale);
  // One gesture on its own, from 0.
  static std::vector<MVHapticStroke> strokes(MVHapticGesture gesture, double scale);
  static std::vector<MVHapticStroke> segmentStrokes(const std::vector<Segment>& segments,
                                                    double sharpness);

  int length(MVHapticGesture gesture) const;
  bool has(MVHapticGesture gesture) const;
  // The steps a device without the step's gesture plays instead (the step itself when it has
  // it); a missing click, quick rise or quick fall drops the step.
  std::vector<MVHapticStep> expand(const MVHapticStep& step) const;
  // The whole piece, part by part and note by note; nothing under the silent palette.
  std::vector<MVHapticStroke> strokes(const MVHapticPiece& piece) const;

  friend bool operator==(const MVHapticPalette&, const MVHapticPalette&) = default;
};

}  // namespace MarvaneDesign
