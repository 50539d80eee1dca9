/*
 * Turns marks in milliseconds into rumbles: lists of buzzes, each with a start, a length and a
 * level at either end, divided by 255. risingTicks and accentTicks collect notes and hand them to
 * fromNotes, which delays whatever would overlap, while ticking drops it instead. build, doubleTap
 * and ramp place their buzzes directly and use push to widen the gaps between groups, so a delay
 * early in the pattern carries into the later groups. Apart from the join pattern, which is built
 * once, nothing is kept between calls.
 */
#include "agent/kit/challenge/parts/challenge_rumbles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace MarvaneDesign::MVChallengeRumble {

namespace {

constexpr double kLevelScale = 255;

MVRumble::Buzz steadyBuzz(double at, double ms, double level) {
  return {.at = at, .ms = ms, .from = level / kLevelScale, .to = level / kLevelScale};
}

MVRumble::Buzz rampBuzz(double at, double ms, double fromLevel, double toLevel) {
  return {.at = at, .ms = ms, .from = fromLevel / kLevelScale, .to = toLevel / kLevelScale};
}

// How much later `mark` lies than `after` plus the pattern's own spacing; a mark that is no
// number pushes nothing.
double push(double mark, double after) {
  // A mark of 500 against 430 adds 70 ms, a mark of 400 adds none. An infinite mark also counts as
  // 0, so it cannot spoil the sums built on it.
  const double late = mark - after;
  return std::isfinite(late) && late > 0 ? late : 0;
}

double finiteLength(double length) { return std::isfinite(length) && length > 0 ? length : 0; }

// The thump and the heavy buzz 150 ms after it, which both tick builders end with.
void addThump(std::vector<Note>& notes, double thump) {
  notes.push_back({thump, 70, 210});
  notes.push_back({thump + 150, 160, 255});
}

// The levels of the five taps that fade out a pattern.
constexpr std::array<double, 5> kFadingLevels{160, 138, 116, 94, 72};

}  // namespace

const MVRumble& join() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each of the three last taps follows 45 ms of silence, such as 105 to 150.
  static const MVRumble pattern{{steadyBuzz(0, 60, 230), steadyBuzz(60, 45, 100),
                                 steadyBuzz(150, 16, 150), steadyBuzz(211, 16, 120),
                                 steadyBuzz(272, 16, 90)}};
  return pattern;
}

MVRumble ticking(const std::vector<double>& ticks, double landing) {
  std::vector<Note> candidates;
  candidates.reserve(ticks.size() + 1);
  for (const double t : ticks) candidates.push_back({t, 18, 90});
  candidates.push_back({landing, 30, 180});
  // A start that is no number would break the sort's ordering, and it could start no buzz.
  std::erase_if(candidates, [](const Note& n) { return !std::isfinite(n.time); });
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Note& a, const Note& b) { return a.time < b.time; });
  MVRumble out;
  double cursor = 0;
  for (const Note& n : candidates) {
    // The cursor is the end of the last buzz kept. With ticks 0, 10 and 120 and a landing at 130,
    // the tick at 10 falls inside the first buzz (0 to 18) and the landing inside the last (120 to
    // 138), so both are dropped: the landing has no priority over a tick.
    if (n.time < cursor) continue;
    out.buzzes.push_back(steadyBuzz(n.time, n.length, n.level));
    cursor = n.time + n.length;
  }
  return out;
}

MVRumble fromNotes(std::vector<Note> notes) {
  std::erase_if(notes, [](const Note& n) { return !std::isfinite(n.time); });
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Note& a, const Note& b) { return a.time < b.time; });
  MVRumble out;
  out.buzzes.reserve(notes.size());
  double cursor = 0;
  for (const Note& n : notes) {
    // A delay is handed on: three notes of 70 ms at 0, 50 and 100 start at 0, 70 and 140.
    const double start = std::max(n.time, cursor);
    const double length = finiteLength(n.length);
    out.buzzes.push_back(steadyBuzz(start, length, n.level));
    cursor = start + length;
  }
  return out;
}

MVRumble risingTicks(const RisingMarks& marks) {
  std::vector<Note> notes;
  for (std::size_t i = 0; i < marks.ticks.size(); ++i)
    notes.push_back({marks.ticks[i], 36, std::min(170 + 15 * static_cast<double>(i), 230.0)});
  notes.push_back({marks.landing, 24, 140});
  if (marks.thump) addThump(notes, *marks.thump);
  if (marks.fade)
    for (std::size_t k = 0; k < kFadingLevels.size(); ++k)
      notes.push_back({*marks.fade + 120 * static_cast<double>(k), 16, kFadingLevels[k]});
  if (marks.tap) notes.push_back({*marks.tap, 30, 200});
  return fromNotes(std::move(notes));
}

MVRumble accentTicks(const AccentMarks& marks) {
  std::vector<Note> notes;
  // The level is held from the thirteenth tick on, where 120 + 9 × 12 would give 228.
  for (std::size_t i = 0; i < marks.ticks.size(); ++i)
    notes.push_back({marks.ticks[i], i % 4 == 3 ? 40.0 : 22.0,
                     std::min(120 + 9 * static_cast<double>(i), 220.0)});
  notes.push_back({marks.landing, 90, 230});
  addThump(notes, marks.thump);
  notes.push_back({marks.tap, 26, 110});
  return fromNotes(std::move(notes));
}

MVRumble build(const BuildMarks& m) {
  if (!std::isfinite(m.tap)) return {};
  MVRumble out;
  out.buzzes.push_back(steadyBuzz(m.tap, 40, 200));
  // With tap 0, rise 100 and hit 600 the ramp starts at 100, lasts 480 and rests 20 ms, so the
  // strong buzz starts at 600. A rise before tap + 40 starts the ramp late and moves the strong
  // buzz by the same amount.
  const double t2 = m.tap + 40 + push(m.rise, m.tap + 40);
  const double r = push(m.hit, m.rise + 20);
  out.buzzes.push_back(rampBuzz(t2, r, 20, 230));
  const double t3 = t2 + r + 20;
  out.buzzes.push_back(steadyBuzz(t3, 90, 255));
  out.buzzes.push_back(steadyBuzz(t3 + 90, 50, 110));
  for (std::size_t k = 0; k < kFadingLevels.size(); ++k)
    out.buzzes.push_back(steadyBuzz(t3 + 180 + 50 * static_cast<double>(k), 16, kFadingLevels[k]));
  // The extra wait is the distance between the caller's two marks, not from t3, so an earlier
  // shift is kept. The last fading tap ends at t3 + 396, inside the 430.
  const double t10 = t3 + 430 + push(m.after, m.hit + 430);
  out.buzzes.push_back(steadyBuzz(t10, 55, 210));
  const double t11 = t10 + 55 + push(m.last, m.after + 55);
  out.buzzes.push_back(steadyBuzz(t11, 70, 210));
  out.buzzes.push_back(steadyBuzz(t11 + 150, 160, 255));
  return out;
}

MVRumble doubleTap(double first, double second) {
  if (!std::isfinite(first)) return {};
  return {{steadyBuzz(first, 45, 190), steadyBuzz(first + 45, 50, 90),
           steadyBuzz(first + 95 + push(second, first + 95), 22, 120)}};
}

MVRumble ramp(const RampMarks& m) {
  const double n = finiteLength(m.length);
  if (!std::isfinite(m.start)) return {};
  MVRumble out;
  out.buzzes.push_back(rampBuzz(m.start, n, 20, 200));
  const double t2 = m.start + n + push(m.hit, m.start + n);
  out.buzzes.push_back(steadyBuzz(t2, 90, 255));
  out.buzzes.push_back(steadyBuzz(t2 + 90, 50, 110));
  const double t4 = t2 + 140 + push(m.fade, m.hit + 140);
  out.buzzes.push_back(steadyBuzz(t4, 16, 160));
  out.buzzes.push_back(steadyBuzz(t4 + 40, 16, 130));
  out.buzzes.push_back(steadyBuzz(t4 + 80, 16, 100));
  const double t7 = t4 + 120 + push(m.after, m.fade + 120);
  out.buzzes.push_back(steadyBuzz(t7, 70, 210));
  const double t8 = t7 + 150;
  out.buzzes.push_back(steadyBuzz(t8, 160, 255));
  // The 310 is the 150 ms before the heavy buzz plus its length of 160.
  out.buzzes.push_back(steadyBuzz(t8 + 160 + push(m.last, m.after + 310), 26, 140));
  return out;
}

}  // namespace MarvaneDesign::MVChallengeRumble
