/*
 * Keeps the drawn shape of each gesture and turns gestures into strokes. form() is the one source
 * of segments and sharpness: drawnLength() adds up its times, shape() scales its amplitudes, and
 * the strokes() functions build the head and body from it. A palette decides how long a gesture
 * counts, through length(), and what is played in its place, through expand().
 */
#include "agent/kit/moments/haptic_vocabulary.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign {

namespace {

using G = MVHapticGesture;

// The two sharpness values decide what sounds. With only a body the segments become buzzes; with
// only a head, as for tick and lowTick, a single tap is played and the segments still give the
// length and, if asked, the head's intensity.
struct Form {
  std::vector<std::pair<int, double>> segments;  // ms × factor
  std::optional<double> headSharpness;           // a transient head at 0
  std::optional<double> bodySharpness;           // continuous segments
  bool headFromFirstSegment = false;             // the head's intensity is the first amp / 255
};

std::vector<std::pair<int, double>> slowRiseSegments() {
  std::vector<std::pair<int, double>> out;
  // Ten even steps from 0.15 to 1.0 over 500 ms; i = 4 gives about 0.53.
  for (int i = 0; i < 10; ++i) out.emplace_back(50, 0.15 + 0.85 * i / 9.0);
  return out;
}

const Form& form(G g) {
  static const std::map<G, Form> forms{
      {G::click, {{{40, 1.0}}, 0.75, 0.5}},
      {G::tick, {{{26, 0.85}}, 0.8, std::nullopt, true}},
      {G::lowTick, {{{18, 0.65}}, 0.4, std::nullopt, true}},
      {G::thud, {{{100, 1.0}, {60, 0.55}, {70, 0.3}, {70, 0.12}}, 0.3, 0.15}},
      {G::spin, {{{26, 0.95}, {26, 0.45}, {26, 0.95}, {26, 0.45}, {26, 0.8}}, std::nullopt, 0.55}},
      {G::quickRise,
       {{{30, 0.3}, {30, 0.5}, {30, 0.7}, {30, 0.85}, {30, 1.0}}, std::nullopt, 0.35}},
      {G::slowRise, {slowRiseSegments(), std::nullopt, 0.3}},
      {G::quickFall, {{{25, 1.0}, {25, 0.7}, {25, 0.45}, {25, 0.2}}, std::nullopt, 0.4}},
      {G::hold, {{{160, 1.0}}, std::nullopt, 0.5}},
  };
  // at() throws for a gesture without an entry, so a new enum case needs a form above.
  return forms.at(g);
}

// What a device without the gesture plays instead, at factors of the step's strength; the
// first step keeps the step's gap, the others follow at once.
std::vector<std::pair<G, double>> replacement(G g) {
  // expand() calls itself on these answers, so each chain has to end at a gesture with an empty
  // answer; a loop here would recurse without end.
  switch (g) {
    case G::tick:
      return {{G::click, 0.6}};
    case G::lowTick:
      return {{G::tick, 0.6}};
    case G::thud:
      return {{G::click, 1}, {G::quickFall, 0.8}};
    case G::spin:
      return {{G::quickRise, 0.7}, {G::quickFall, 0.7}};
    case G::slowRise:
      return {{G::quickRise, 1}};
    case G::hold:
      return {{G::click, 1}, {G::quickFall, 1}};
    case G::click:
    case G::quickRise:
    case G::quickFall:
      return {};
  }
  return {};
}

}  // namespace

const MVHapticPalette& MVHapticPalette::waveform() {
  static const MVHapticPalette palette{Kind::waveform, {}};
  return palette;
}

const MVHapticPalette& MVHapticPalette::silent() {
  static const MVHapticPalette palette{Kind::silent, {}};
  return palette;
}

const std::map<MVHapticGesture, int>& MVHapticPalette::s23PrimitiveLengths() {
  // hold has no entry, so a primitives palette with these lengths plays it as a click and a
  // quickFall.
  static const std::map<G, int> lengths{{G::click, 20},     {G::tick, 20},      {G::lowTick, 20},
                                        {G::thud, 300},     {G::spin, 130},     {G::quickRise, 150},
                                        {G::slowRise, 500}, {G::quickFall, 100}};
  return lengths;
}

int MVHapticPalette::drawnLength(MVHapticGesture gesture) {
  int total = 0;
  for (const auto& [ms, factor] : form(gesture).segments) total += ms;
  return total;
}

double MVHapticPalette::strength(double scale) {
  // A scale that is not a number counts as none, so it never reaches an integer amplitude.
  if (!(scale > 0)) return 0.42;
  return 0.42 + 0.58 * std::min(scale, 1.0);
}

std::vector<MVHapticPalette::Segment> MVHapticPalette::shape(MVHapticGesture gesture,
                                                             double scale) {
  const double base = 255 * strength(scale);
  std::vector<Segment> out;
  for (const auto& [ms, factor] : form(gesture).segments) {
    // The cast drops the fraction: a tick at scale 1 gives 0.85 × 255 = 216.75, stored as 216. The
    // faintest case, the tail of a thud at scale 0, is 0.12 × 107.1, stored as 12.
    int amp = static_cast<int>(factor * base);
    amp = std::clamp(amp, 1, 255);
    if (amp < 2) amp = 1;
    out.push_back({ms, amp});
  }
  return out;
}

std::vector<MVHapticStroke> MVHapticPalette::segmentStrokes(const std::vector<Segment>& segments,
                                                            double sharpness) {
  std::vector<MVHapticStroke> out;
  int offset = 0;
  for (const auto& s : segments) {
    out.push_back({offset, s.ms, s.amp / 255.0, sharpness, false});
    // Segments follow one another without a gap: those of a thud begin at 0, 100, 160 and 230.
    offset += s.ms;
  }
  return out;
}

std::vector<MVHapticStroke> MVHapticPalette::strokes(MVHapticGesture gesture, double scale) {
  const Form& f = form(gesture);
  const auto segments = shape(gesture, scale);
  std::vector<MVHapticStroke> out;
  if (f.headSharpness) {
    // A head taken from the first segment includes that segment's factor, so a tick at scale 1
    // taps at 216 / 255, about 0.85, where a click taps at full strength. front() relies on each
    // form having at least one segment.
    const double intensity =
        f.headFromFirstSegment ? segments.front().amp / 255.0 : strength(scale);
    out.push_back({0, 0, intensity, *f.headSharpness, true});
  }
  if (f.bodySharpness)
    for (const auto& s : segmentStrokes(segments, *f.bodySharpness)) out.push_back(s);
  return out;
}

int MVHapticPalette::length(MVHapticGesture gesture) const {
  const auto it = lengths.find(gesture);
  // The palette's own entry wins over the drawn length: with the primitive lengths above a tick
  // counts as 20 ms, without them as 26.
  return it != lengths.end() ? it->second : drawnLength(gesture);
}

bool MVHapticPalette::has(MVHapticGesture gesture) const {
  return kind != Kind::primitives || lengths.contains(gesture);
}

std::vector<MVHapticStep> MVHapticPalette::expand(const MVHapticStep& step) const {
  if (has(step.gesture)) return {step};
  std::vector<MVHapticStep> out;
  bool first = true;
  for (const auto& [gesture, factor] : replacement(step.gesture)) {
    const MVHapticStep replaced{gesture, step.scale * factor, first ? step.gap : 0};
    first = false;
    // Replacements are expanded again until the palette has them, and the factors multiply on the
    // way. If only click is available, a lowTick at scale 1 becomes a tick at 0.6 and then a click
    // at 0.36. A rest stays a rest, since 0 times a factor is 0.
    for (const auto& s : expand(replaced)) out.push_back(s);
  }
  return out;
}

std::vector<MVHapticStroke> MVHapticPalette::strokes(const MVHapticPiece& piece) const {
  std::vector<MVHapticStroke> out;
  if (kind == Kind::silent) return out;
  for (const auto& part : piece) {
    // Counted from the start of the piece and not from the previous part's end, so strokes come
    // out in part order, which is time order only if the parts are.
    int cursor = part.after;
    for (const auto& note : part.notes) {
      const int t = cursor + note.delay;
      // A note at scale 0 would still sound here, at strength 0.42; MVHapticScore::compile()
      // leaves rests out before they become notes.
      for (auto s : strokes(note.gesture, note.scale)) {
        s.at += t;
        out.push_back(s);
      }
      // Advances by the palette's length, not by where the strokes end. The delays in a compiled
      // piece were measured with the same length(), so each note lands back at its arranged time.
      cursor = t + length(note.gesture);
    }
  }
  return out;
}

int MVHapticPart::length(const MVHapticPalette& palette) const {
  int total = 0;
  for (const auto& n : notes) total += n.delay + palette.length(n.gesture);
  return total;
}

}  // namespace MarvaneDesign
