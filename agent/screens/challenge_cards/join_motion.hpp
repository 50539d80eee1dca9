#pragma once

// The join key's timing: the curves that turn the milliseconds since a phase was recorded into
// the key's pop, shake, tint, title, tick and words, and the phase clock that records each
// phase on the motion clock and says which moment a frame draws.
//
//   clock = MVJoinClock::recorded(clock, MVJoinPhase::joined, tick.date);
//   const double e = joinElapsedMs(clock, phase, tick.date, {.frozenMs = frozen});
//   const double k = MVJoinMotion::tint(phase, reduceMotion, e);

#include <optional>

namespace MarvaneChallengeCards {

enum class MVJoinPhase { idle, joining, joined, failed };

namespace MVJoinMotion {

inline constexpr double shortMs = 700;
inline constexpr double mediumMs = 1150;
inline constexpr double longMs = 4000;

struct Slide {
  double opacity = 1;
  double offset = 0;  // points, negative is up
};

double pop(double e);    // the whole key's scale when joined
double shake(double e);  // the key's sideways offset when failed
// How far the face goes toward the result colour.
double tint(MVJoinPhase phase, bool reduceMotion, double e);
Slide title(MVJoinPhase phase, bool reduceMotion, std::optional<MVJoinPhase> before, double e);
double tick(double e);       // the tick's drawn fraction
double tickScale(double e);  // 0.5 at the start, overshooting a little, 1 at the end
Slide words(bool reduceMotion, double e);
// When a phase's motion has reached its end: failed 640 ms, joined 1300 ms; none for idle
// (settled at once) and joining (it runs until the phase changes).
std::optional<double> settleMs(MVJoinPhase phase);

}  // namespace MVJoinMotion

// What the key last recorded, with its start on the motion clock (seconds), which a change of
// the wall clock leaves alone.
struct MVJoinClock {
  MVJoinPhase phase = MVJoinPhase::idle;
  std::optional<double> start;  // none: never recorded
  std::optional<MVJoinPhase> before;
  double beforeMs = 0;  // how long the phase before had lasted
  bool settled = true;

  // The clock after `phase` arrives at `now`; the same phase again restarts it.
  static MVJoinClock recorded(const MVJoinClock& clock, MVJoinPhase phase, double now);
  // The clock once a settle task started for (`phase`, `start`) wakes: a newer phase is left
  // unsettled.
  MVJoinClock settling(MVJoinPhase phase, double start) const;
};

struct MVJoinFrameTime {
  std::optional<double> frozenMs = std::nullopt;
  bool reduceMotion = false;
};

// The moment a frame draws, in ms since the clock's phase began: the frozen time; else the end
// state under Reduce Motion or once settled, so a key whose frames were never drawn (a hidden
// window) shows where its motion ends and not where it began; else the time since the start,
// never below 0. The frame before the clock catches up with `shown` draws 0.
double joinElapsedMs(const MVJoinClock& clock, MVJoinPhase shown, double now, MVJoinFrameTime time);

}  // namespace MarvaneChallengeCards
