/*
 * Builds lists of timed buzzes from a few scene times in milliseconds. The patterns all go through
 * `buzz`, which scales and clamps the level, and several close with the pair of pulses from
 * `finish`. The builders return fresh values; only `emberBeat` hands out a shared one. Buzzes are
 * listed as they are built, and nothing here sorts them by time.
 */
#include "agent/kit/onboarding/rumble_patterns.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace MarvaneDesign::MVRumblePatterns {

namespace {

// A steady buzz at a level out of 255, clamped so no strength passes full.
MVRumble::Buzz buzz(double at, double ms, double level) {
  const double s = std::clamp(level, 0.0, 255.0) / 255;
  return {at, ms, s, s};
}

// Two pulses: 70 ms at 210, an 80 ms pause, then 160 ms at full strength, ending 310 ms after `t`.
void finish(std::vector<MVRumble::Buzz>& out, double t) {
  out.push_back(buzz(t, 70, 210));
  out.push_back(buzz(t + 150, 160, 255));
}

// A count or length that is a finite number within `cap`, else 0: what reaches an integer.
long whole(double v, double cap = 1e6) {
  // Tested first because clamping lets NaN through, and casting NaN to an integer is undefined. A
  // finite value past the cap is held at the cap.
  if (!std::isfinite(v)) return 0;
  return static_cast<long>(std::clamp(std::floor(v), -cap, cap));
}

}  // namespace

const MVRumble& emberBeat() {
  static const MVRumble beat{{buzz(0, 60, 230), buzz(60, 45, 100), buzz(150, 16, 150),
                              buzz(211, 16, 120), buzz(272, 16, 90)}};
  return beat;
}

MVRumble doubleTap(double at) { return {{buzz(at, 45, 200), buzz(at + 135, 45, 160)}}; }

MVRumble knock(double at, double end) {
  return {{buzz(at, 45, 190), buzz(at + 45, 50, 90), buzz(end, 22, 140)}};
}

MVRumble thump(double at, double end) {
  return {{buzz(at, 70, 255), buzz(at + 70, 60, 110), buzz(end, 30, 200)}};
}

MVRumble tap(double at, double finishAt) {
  MVRumble r{{buzz(at, 40, 220)}};
  finish(r.buzzes, finishAt);
  return r;
}

// Level 5 gives 210; level 6 would give 228 and is held at 220.
MVRumble tick(int level) { return {{buzz(0, 28, std::min(120.0 + 18.0 * level, 220.0))}}; }

MVRumble tick(int level, double finishAt) {
  MVRumble r = tick(level);
  finish(r.buzzes, finishAt);
  return r;
}

MVRumble fadeOut(double from) {
  static constexpr std::array<int, 16> levels{230, 215, 200, 184, 168, 152, 136, 120,
                                              104, 88,  72,  58,  44,  32,  20,  10};
  MVRumble r;
  for (std::size_t k = 0; k < levels.size(); ++k)
    r.buzzes.push_back(buzz(from + 62.0 * static_cast<double>(k), 62, levels[k]));
  return r;
}

MVRumble taps(const std::vector<double>& at, double finishAt) {
  MVRumble r;
  // The taps climb 170, 200, 230; from the fourth on, `buzz` holds them at 255.
  for (std::size_t i = 0; i < at.size(); ++i)
    r.buzzes.push_back(buzz(at[i], 55, 170 + 30.0 * static_cast<double>(i)));
  finish(r.buzzes, finishAt);
  return r;
}

MVRumble ticks(const std::vector<double>& at, double cue, double peak, double last) {
  MVRumble r;
  for (double t : at) r.buzzes.push_back(buzz(t, 18, 95));
  r.buzzes.push_back(buzz(cue, 26, 145));
  r.buzzes.push_back(buzz(peak, 70, 255));
  r.buzzes.push_back(buzz(peak + 70, 60, 110));
  r.buzzes.push_back(buzz(last, 32, 205));
  return r;
}

MVRumble steps(const std::vector<std::pair<double, bool>>& steps, double opening, double finishAt) {
  MVRumble r{{buzz(opening, 30, 115)}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The ramp counts big and small steps together, so a big step in third place gets 186 whatever
    // came before it.
    const double n = static_cast<double>(i);
    const auto& [t, big] = steps[i];
    r.buzzes.push_back(big ? buzz(t, 55, std::min(150 + 18 * n, 240.0))
                           : buzz(t, 28, std::min(120 + 18 * n, 220.0)));
  }
  finish(r.buzzes, finishAt);
  return r;
}

MVRumble swell(double tap, double from, double length, double end) {
  MVRumble r{{buzz(tap, 40, 220)}};
  const long d = std::max(whole(length), 0L);
  const long h = d / 2, g = d - h;
  // Slices last at least 50 ms where the half is long enough. The minimum of one keeps the
  // divisions below from dividing by zero.
  const long n = std::max(1L, h / 50), m = std::max(1L, g / 50);
  double t = from;
  for (long i = 0; i < n; ++i) {
    // Differences of running totals make the slices add up to exactly `h`: for h = 105 and n = 2
    // they last 52 and 53 ms, at levels 32 and 57.
    const double ms = static_cast<double>((i + 1) * h / n - i * h / n);
    r.buzzes.push_back(buzz(t, ms, std::floor(20 + 50 * (static_cast<double>(i) + 0.5) / n)));
    t += ms;
  }
  for (long j = 0; j < m; ++j) {
    const double ms = static_cast<double>((j + 1) * g / m - j * g / m);
    r.buzzes.push_back(buzz(t, ms, std::floor(70 - 70 * (static_cast<double>(j) + 0.5) / m)));
    t += ms;
  }
  r.buzzes.push_back(buzz(end, 24, 130));
  return r;
}

MVRumble racingHeart(double from, double to, double tail) {
  struct Beat {
    double first, second, firstMs, gap, secondMs, rest;
  };
  static constexpr std::array<Beat, 4> beats{{{175, 235, 70, 90, 90, 300},
                                              {200, 250, 70, 80, 90, 220},
                                              {225, 255, 70, 65, 95, 150},
                                              {245, 255, 70, 55, 100, 90}}};
  MVRumble r;
  const double spare = std::isfinite(to - from) ? std::max(0.0, to - from - 990) : 0;
  double t = from;
  for (const Beat& b : beats) {
    r.buzzes.push_back(buzz(t, b.firstMs, b.first));
    const double second = t + b.firstMs + b.gap;
    r.buzzes.push_back(buzz(second, b.secondMs, b.second));
    // The `rest` values add up to 760, so each beat takes its share of the spare time, but at
    // least 30 ms. A span of 1750 ms leaves 760 spare, giving rests of 300, 220, 150 and 90.
    t = second + b.secondMs + static_cast<double>(std::max(30L, whole(b.rest * spare / 760)));
  }
  // A tail of 400 ms gives ten buzzes back to back; a negative or non-finite one still gives four.
  const long count = std::max(4L, whole((tail + 100) / 50, 100000));
  for (long i = 0; i < count; ++i)
    r.buzzes.push_back(buzz(t + 50.0 * static_cast<double>(i), 50, i % 2 == 0 ? 255 : 220));
  t += 50.0 * static_cast<double>(count);
  for (double level : {190.0, 130.0, 70.0}) {
    r.buzzes.push_back(buzz(t, 60, level));
    t += 60;
  }
  return r;
}

}  // namespace MarvaneDesign::MVRumblePatterns
