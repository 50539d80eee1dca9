/*
 * Computes scene values from a time and builds the small looping views that use them. The
 * functions keep no state; the views read a timeline's date, convert it to milliseconds and pass
 * it through these functions. The loops show a still view under reduce motion and pause their
 * timeline while mvInFront is false.
 */
#include "agent/kit/onboarding/motion_kit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

// The inOut wave of u (0 … 1): up over the first half, down over the second.
double inOutWave(double u) {
  // Both halves meet at 1, so the wave has no step: u = 0.25 and u = 0.75 each give 0.5.
  return u < 0.5 ? MVCurve::inOut.value(2 * u) : 1 - MVCurve::inOut.value(2 * (u - 0.5));
}

}  // namespace

namespace MVTime {

double progress(double t, double from, double to) {
  // An empty or reversed range acts as a step at `to`, which also avoids dividing by zero.
  if (from >= to) return t >= to ? 1 : 0;
  const double p = (t - from) / (to - from);
  // Written as a negation so that NaN gives 0; 400 in a range of 200 … 600 gives 0.5.
  if (!(p > 0)) return 0;
  return std::min(p, 1.0);
}

double arc(double p) { return p > 0 && p < 1 ? std::sin(std::numbers::pi * p) : 0; }

double lerp(double a, double b, double p) { return a + (b - a) * p; }

double inFlight(double p) { return p > 0 && p < 1 ? p : -1; }

double pop(double t, double start, double end) {
  // Keeps the result at 0 before start even if end lies earlier, where progress alone could
  // already report 1.
  if (t < start) return 0;
  return MVCurve::overshoot.value(progress(t, start, end));
}

double quick(double t, double start) {
  return MVCurve::settle.value(progress(t, start, start + 300));
}

double wiggle(double t, double start, double duration, double amplitude, double frequency) {
  // Rejects a zero, negative or NaN duration before the division.
  if (!(start < start + duration)) return 0;
  const double a = (t - start) / duration;
  if (!(a > 0 && a < 1)) return 0;
  return (1 - a) * amplitude * std::sin(frequency * std::numbers::pi * a);
}

double wave(double t) { return inOutWave(std::fmod(t, 3200) / 3200); }

// The wave is scaled into 0.25 … 1: at 600 ms it is 0.5, giving 0.625, and at 1200 ms the opacity
// is 1.
double twinkle(double t) {
  if (!(t >= 0)) return 1;
  return 0.25 + 0.75 * inOutWave(std::fmod(t, 2400) / 2400);
}

}  // namespace MVTime

double MVMomentClock::elapsed(double date) const {
  return frozenAt ? *frozenAt : (date - start) * 1000;
}

ui::View mvRiseIn(ui::View content, double p, double distance) {
  return content.opacity(p).offset(0, (1 - p) * distance);
}

namespace {

// Uses the timeline's date itself rather than a start of its own, which is what keeps separate
// bobbing views in step.
struct Bob {
  ui::View content;
  bool on = false;

  ui::View body(ui::Context& ctx) const {
    const auto& env = ctx.environment();
    if (!on || env.reduceMotion) return content;
    const bool inFront = env.get<mvInFront>();
    return ui::TimelineView(ui::TimelineSchedule::animation(!inFront),
                            [c = content](const ui::TimelineContext& tick) {
                              return c.offset(0, -6 * MVTime::wave(tick.date * 1000));
                            });
  }
};

}  // namespace

ui::View mvBob(ui::View content, bool on) { return ui::View(Bob{std::move(content), on}); }

ui::Path sparkPath(const ui::Rect& rect) {
  // In a 48 × 96 rectangle a unit is 2 points, so the tips reach from 2 to 46 on both axes and the
  // space below stays empty.
  const double u = std::min(rect.width, rect.height) / 24;
  const auto at = [&](double x, double y) { return ui::Point{rect.x + x * u, rect.y + y * u}; };
  ui::Path p;
  p.moveTo(at(12, 1));
  p.cubicTo(at(13, 8), at(16, 11), at(23, 12));
  p.cubicTo(at(16, 13), at(13, 16), at(12, 23));
  p.cubicTo(at(11, 16), at(8, 13), at(1, 12));
  p.cubicTo(at(8, 11), at(11, 8), at(12, 1));
  p.close();
  return p;
}

ui::Shape MVSparkShape() { return ui::PathShape("spark", sparkPath); }

// The start is kept in view state so that a rebuild does not restart the twinkle. Subtracting the
// delay makes the time negative while waiting, and twinkle answers that with full opacity.
ui::View MVSparkle::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const auto star = [this](double opacity) {
    return ui::fill(MVSparkShape(), color).opacity(opacity).frame(size, size).accessibilityHidden();
  };
  if (env.reduceMotion) return star(1);
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  static constexpr ui::StateKey<double> kStart{"start"};
  const double start = ctx.state(kStart, now).get();
  const bool inFront = env.get<mvInFront>();
  return ui::TimelineView(ui::TimelineSchedule::animation(!inFront),
                          [star, start, delay = delay](const ui::TimelineContext& tick) {
                            return star(MVTime::twinkle((tick.date - start) * 1000 - delay));
                          });
}

}  // namespace MarvaneDesign
