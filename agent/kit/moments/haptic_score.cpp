/*
 * Arranges calls on one timeline, then cuts that timeline into pieces at the cues. compile() lays
 * out a phrase with place(), looks for room among the notes already taken with firstShift(), and
 * adds it with append(); parts() finally turns absolute times into delays. Pieces must be rendered
 * with a palette of the same lengths as the one given here, because those lengths decide both the
 * spacing and the delays.
 */
#include "agent/kit/moments/haptic_score.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace MarvaneDesign {

MVHapticVoice::MVHapticVoice(int weight, bool loose, std::vector<MVHapticStep> steps,
                             std::optional<MVHapticVoice> shorter)
    : weight(weight), loose(loose), steps(std::move(steps)) {
  // A struct cannot hold an optional of itself by value, but it can hold a vector of itself, hence
  // a list of none or one.
  if (shorter) shorterForm.push_back(std::move(*shorter));
}

MVHapticVoice MVHapticVoice::of(int weight, MVHapticGesture gesture, double scale) {
  return MVHapticVoice(weight, false, {{gesture, scale, 0}});
}

const MVHapticVoice* MVHapticVoice::shorter() const {
  return shorterForm.empty() ? nullptr : &shorterForm.front();
}

MVHapticVoice MVHapticVoice::times(double factor) const {
  if (factor == 1) return *this;
  MVHapticVoice out(weight, loose, steps);
  for (auto& s : out.steps) {
    const double v = s.scale * factor;
    // A product that is negative or not a number fails the test and becomes 0, a rest; 0.8 times
    // 1.5 is capped at 1.
    s.scale = v > 0 ? std::min(v, 1.0) : 0;
  }
  // The shorter form takes the same factor, so falling back to it in compile() does not undo the
  // scaling.
  if (const auto* s = shorter()) out.shorterForm.push_back(s->times(factor));
  return out;
}

int MVHapticVoice::length(const MVHapticPalette& palette) const {
  int total = 0;
  for (const auto& step : steps)
    for (const auto& s : palette.expand(step)) total += s.gap + palette.length(s.gesture);
  return total;
}

namespace {

struct Placed {
  int at;
  int end;
  MVHapticGesture gesture;
  double scale;
  int cue;
};

// Walks the steps with a cursor at the end of the previous one. A rest moves the cursor but leaves
// no entry, so another phrase may sound during it. From time 100, two 40 ms gestures with gaps 0
// and 30 take 100 to 140 and 170 to 210.
std::vector<Placed> place(int time, int cue, const std::vector<MVHapticStep>& steps,
                          const MVHapticPalette& palette) {
  std::vector<Placed> out;
  int cursor = time;
  for (const auto& step : steps) {
    for (const auto& s : palette.expand(step)) {
      const int start = cursor + s.gap;
      const int end = start + palette.length(s.gesture);
      cursor = end;
      if (s.scale > 0) out.push_back({start, end, s.gesture, s.scale, cue});
    }
  }
  return out;
}

bool fits(const std::vector<Placed>& notes, const std::vector<Placed>& taken, int shift) {
  // The ranges are half open, so a note may begin exactly where another ends. Notes of the same
  // phrase are not compared with each other.
  for (const auto& p : notes)
    for (const auto& t : taken)
      if (p.at + shift < t.end && t.at < p.end + shift) return false;
  return true;
}

// The first shift at which the notes fit, if any.
std::optional<int> firstShift(const std::vector<Placed>& notes, const std::vector<Placed>& taken) {
  // Tries 0, 5, 10 and so on up to 30 ms, so the smallest delay wins and a phrase is never moved
  // earlier.
  for (int s = 0; s <= MVHapticScore::shiftMs; s += 5)
    if (fits(notes, taken, s)) return s;
  return std::nullopt;
}

void append(std::vector<Placed>& taken, const std::vector<Placed>& notes, int shift) {
  for (auto p : notes) {
    p.at += shift;
    p.end += shift;
    taken.push_back(p);
  }
}

MVHapticPiece parts(int start, const std::vector<Placed>& notes, const MVHapticPalette& palette) {
  MVHapticPiece out;
  MVHapticPart current;
  int partStart = start;
  int previousEnd = start;
  auto close = [&] {
    if (current.notes.empty()) return;
    current.after = partStart - start;
    out.push_back(std::move(current));
    current = {};
  };
  for (const auto& n : notes) {
    const int e = std::max(n.at, start);
    // A full part or a long silence starts a new part, and the silence moves into that part's
    // `after`. With start 400, a note ending at 500 and the next at 1700, the gap of 1200 exceeds
    // 1000, so the new part gets after = 1300 and its first note delay 0.
    if (static_cast<int>(current.notes.size()) >= MVHapticScore::maxPart ||
        e - previousEnd > MVHapticScore::maxDelayMs) {
      close();
      current.notes.push_back({n.gesture, n.scale, 0});
      partStart = e;
    } else {
      current.notes.push_back({n.gesture, n.scale, e - previousEnd});
    }
    previousEnd = e + palette.length(n.gesture);
  }
  close();
  return out;
}

}  // namespace

MVHapticScore MVHapticScore::compile(const std::vector<MVHapticCall>& calls,
                                     const std::vector<int>& cueTimes,
                                     const MVHapticPalette& palette) {
  MVHapticScore score;
  score.pieces.assign(cueTimes.size(), std::nullopt);
  if (palette.kind == MVHapticPalette::Kind::silent) return score;

  std::vector<std::size_t> order(calls.size());
  std::iota(order.begin(), order.end(), 0);
  // Heavier calls come first and earlier ones break ties; the stable sort leaves full ties in the
  // caller's order, so the same input gives the same score.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (calls[a].voice.weight != calls[b].voice.weight)
      return calls[a].voice.weight > calls[b].voice.weight;
    return calls[a].at < calls[b].at;
  });

  std::vector<Placed> taken;
  for (const std::size_t i : order) {
    const MVHapticCall& call = calls[i];
    const auto full = place(call.at, call.cue, call.voice.steps, palette);
    if (full.empty()) continue;
    if (const auto s = firstShift(full, taken)) {
      append(taken, full, *s);
      continue;
    }
    if (const auto* shorter = call.voice.shorter()) {
      const auto brief = place(call.at, call.cue, shorter->steps, palette);
      if (const auto s = firstShift(brief, taken)) {
        append(taken, brief, *s);
        continue;
      }
    }
    // Each note looks for its own shift, and a placed one counts as taken for the next, so some
    // notes of the phrase may be dropped while others stay.
    if (call.voice.loose)
      for (const auto& note : full)
        if (const auto s = firstShift({note}, taken)) append(taken, {note}, *s);
  }
  // Notes were added in order of weight; parts() measures silence between neighbours and needs
  // them in order of time.
  std::stable_sort(taken.begin(), taken.end(),
                   [](const Placed& a, const Placed& b) { return a.at < b.at; });

  // A cue starts a piece unless an earlier cue's phrase still sounds at its time.
  std::vector<std::size_t> starts;
  for (std::size_t c = 0; c < cueTimes.size(); ++c) {
    // With cues at 0 and 400, a note of cue 0 that ends at 450 covers cue 1. Cue 1 then has no
    // piece, and its notes go into the piece of cue 0.
    const bool covered = std::any_of(taken.begin(), taken.end(), [&](const Placed& t) {
      return t.cue < static_cast<int>(c) && cueTimes[c] < t.end;
    });
    if (!covered) starts.push_back(c);
  }
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const int from = cueTimes[starts[k]];
    const int to =
        k + 1 < starts.size() ? cueTimes[starts[k + 1]] : std::numeric_limits<int>::max();
    std::vector<Placed> notes;
    // A note belongs to the latest start at or before it; one placed before the first start goes
    // into no piece.
    for (const auto& t : taken)
      if (from <= t.at && t.at < to) notes.push_back(t);
    if (!notes.empty()) score.pieces[starts[k]] = parts(from, notes, palette);
  }
  return score;
}

std::optional<MVHapticPiece> MVHapticScore::at(int index) const {
  if (index < 0 || index >= static_cast<int>(pieces.size())) return std::nullopt;
  return pieces[static_cast<std::size_t>(index)];
}

}  // namespace MarvaneDesign
