/*
 * Computes how the join key looks at a given moment and keeps the clock that moment is read from.
 * A phase change passes through recorded, a later settle through settling, and joinElapsedMs turns
 * the resulting clock into the e the curves take. The clock functions return a new value and leave
 * the old one as it was. One e staggers the joined motion: pop and tint begin at 150, tick at 200,
 * words at 270.
 */
#include "agent/screens/challenge_cards/join_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/screens/challenge_cards/internal/motion_math.hpp"

namespace MarvaneChallengeCards {

namespace {

constexpr double kJoinReducedMs = 1300;

}  // namespace

namespace MVJoinMotion {

double pop(double e) {
  const double t = (e - 150) / 300;
  // The negated test also sends a NaN to the resting scale 1. Inside the window, e = 300 gives t =
  // 0.5 and a scale of 1.066.
  if (!(t > 0 && t < 1)) return 1;
  return 1 + (1 - 0.35 * t) * 0.08 * std::sin(std::numbers::pi * t);
}

double shake(double e) {
  const double a = e / 460;
  if (!(a < 1)) return 0;
  return (1 - a) * std::sin(7 * std::numbers::pi * a) * 9;
}

double tint(MVJoinPhase phase, bool reduceMotion, double e) {
  if (phase == MVJoinPhase::failed && !reduceMotion) {
    double k = 0;
    if (e < 80) {
      k = internal::unitClamp(e / 80);
    } else if (e <= 280) {
      k = 1;
    } else {
      k = internal::unitClamp(1 - (e - 280) / 340);
    }
    return k * 0.85;
  }
  if (phase == MVJoinPhase::joined)
    return reduceMotion ? 1 : internal::easeOutCubic(internal::unitClamp((e - 150) / 200));
  return 0;
}

Slide title(MVJoinPhase phase, bool reduceMotion, std::optional<MVJoinPhase> before, double e) {
  switch (phase) {
    case MVJoinPhase::idle:
      return {1, 0};
    case MVJoinPhase::failed: {
      if (reduceMotion || before != MVJoinPhase::joining) return {1, 0};
      // The title drops back from where joining left it: {0, -10} up to 60 ms, {1, 0} from 240 ms.
      const double b = std::pow(1 - internal::unitClamp((e - 60) / 180), 3);
      return {1 - b, -10 * b};
    }
    case MVJoinPhase::joining:
      if (!reduceMotion) {
        const double v = internal::easeOutCubic(internal::unitClamp(e / 140));
        return {1 - v, -10 * v};
      }
      break;
    case MVJoinPhase::joined:
      break;
  }
  return {0, -10};
}

double tick(double e) { return internal::easeOutCubic(internal::unitClamp((e - 200) / 260)); }

double tickScale(double e) {
  const double h = internal::unitClamp((e - 200) / 300) - 1;
  return 0.5 + 0.5 * (1 + 2.7 * h * h * h + 1.7 * h * h);
}

Slide words(bool reduceMotion, double e) {
  const double r = reduceMotion ? 1 : internal::easeOutCubic(internal::unitClamp((e - 270) / 220));
  return {r, (1 - r) * 8};
}

std::optional<double> settleMs(MVJoinPhase phase) {
  if (phase == MVJoinPhase::failed) return 640;
  if (phase == MVJoinPhase::joined) return 1300;
  return std::nullopt;
}

}  // namespace MVJoinMotion

MVJoinClock MVJoinClock::recorded(const MVJoinClock& clock, MVJoinPhase phase, double now) {
  MVJoinClock next = clock;
  // Recording the same phase again keeps before and beforeMs, so a restarted failed still knows it
  // came from joining.
  if (phase != clock.phase) {
    next.before = clock.phase;
    next.beforeMs = clock.start ? std::max(0.0, (now - *clock.start) * 1000) : 0;
    if (!std::isfinite(next.beforeMs)) next.beforeMs = 0;
  }
  next.phase = phase;
  next.start = now;
  next.settled = phase == MVJoinPhase::idle;
  return next;
}

MVJoinClock MVJoinClock::settling(MVJoinPhase phase, double start) const {
  MVJoinClock next = *this;
  // Both must match: the same phase may have been recorded again with a later start, and that run
  // is still moving.
  if (next.phase == phase && next.start == start) next.settled = true;
  return next;
}

double joinElapsedMs(const MVJoinClock& clock, MVJoinPhase shown, double now,
                     MVJoinFrameTime time) {
  if (time.frozenMs) return std::isfinite(*time.frozenMs) ? *time.frozenMs : 0;
  if (time.reduceMotion) return kJoinReducedMs;
  // The clock still describes another phase here, so its elapsed time would put the new phase's
  // curves at a wrong moment.
  if (clock.phase != shown) return 0;
  if (clock.settled) return MVJoinMotion::settleMs(shown).value_or(0);
  if (!clock.start) return 0;
  const double e = (now - *clock.start) * 1000;
  return std::isfinite(e) ? std::max(0.0, e) : 0;
}

}  // namespace MarvaneChallengeCards
