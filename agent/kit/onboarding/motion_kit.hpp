#pragma once

// The small vocabulary animated scenes are made of: named easing curves, pure functions of
// scene time (milliseconds as doubles), a scene clock that can be frozen, and pieces that
// move by themselves. Everything is computed from a time value, so a scene draws the same
// at any moment whether it is still or moving.
//
//   double p = MVTime::progress(t, 200, 600);            // 0 … 1 over 200 … 600 ms
//   view = mvRiseIn(view, MVCurve::settle.value(p), 14);
//   ui::View(MVSparkle{.size = 18, .color = ui::Color::hex(0xBBA2FA), .delay = 800})
//
// Looping pieces stand still under reduce motion and pause while mvInFront is false.

#include <optional>

#include "agent/kit/moments/ease.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The curves the scenes use (MVEase: the kit's one timing-curve solver).
namespace MVCurve {
inline constexpr MVEase settle{0.2, 0, 0, 1};
inline constexpr MVEase standard{0.4, 0, 0.2, 1};
inline constexpr MVEase overshoot{0.34, 1.56, 0.64, 1};
inline constexpr MVEase arrive{0.05, 0.7, 0.1, 1};
inline constexpr MVEase inOut{0.42, 0, 0.58, 1};
inline constexpr MVEase leave{0.3, 0, 0.8, 0.15};
inline constexpr MVEase easeOut{0, 0, 0.58, 1};
}  // namespace MVCurve

// Pure functions of scene time; any thread.
namespace MVTime {
// A time past the end of every scene: content drawn at it shows its settled state.
inline constexpr double settled = 100000;
// Where t lies between from and to, kept within 0 … 1.
double progress(double t, double from, double to);
// sin(π p) inside 0 < p < 1, else 0.
double arc(double p);
double lerp(double a, double b, double p);
// p while running (0 < p < 1), else −1.
double inFlight(double p);
// 0 before start, then the progress over start … end eased by the overshooting curve.
double pop(double t, double start, double end);
// The settle curve over the 300 ms after start.
double quick(double t, double start);
// A wiggle that dies away over duration.
double wiggle(double t, double start, double duration, double amplitude, double frequency);
// 0 up to 1 and back every 3200 ms.
double wave(double t);
// An opacity that breathes between 0.25 and 1 every 2400 ms; 1 before 0 (and for NaN).
double twinkle(double t);
}  // namespace MVTime

// When a moment began, or the time it stands still at.
struct MVMomentClock {
  double start = 0;                  // seconds on the clock that dates are read from
  std::optional<double> frozenAt{};  // ms
  friend bool operator==(const MVMomentClock&, const MVMomentClock&) = default;
  // Milliseconds since start at `date` (seconds), or the frozen time.
  double elapsed(double date) const;
};

// The view faded by p and moved down by (1 − p) × distance.
ui::View mvRiseIn(ui::View content, double p, double distance);
// The view moving up and down by up to 6 points with the shared wave, in step with every
// other bobbing view; unchanged when off or under reduce motion.
ui::View mvBob(ui::View content, bool on);

// A four-pointed star with pinched sides on a 24-unit grid, anchored at the rectangle's
// top-left corner and sized by its shorter side.
ui::Path sparkPath(const ui::Rect& rect);
ui::Shape MVSparkShape();

// A twinkling sparkle: full while it waits `delay` ms after appearing, then breathing.
struct MVSparkle {
  double size = 0;
  ui::Color color;
  double delay = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
