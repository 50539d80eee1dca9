/*
 * Samples keyframe tracks and draws a view through them on the frame clock. playKeyframes wraps
 * the view in a Player; on each tick the Player turns clock seconds into track milliseconds with
 * localTime, reads the state there with frame and draws it with apply. The start time and a
 * finished flag are kept in view state, and a delayed task sets the flag for finite tracks. Delays
 * and track lengths are in milliseconds, while the clock and the sleep count seconds.
 */
#include "agent/kit/challenge/challenge_keyframes.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

// The opacity a stop gives: its own, else the nearest earlier one's, else 1.
double carriedOpacity(const std::vector<MVKeyframes::Stop>& stops, std::size_t index) {
  // Decrementing inside the test visits `index` first and still reaches stop 0, without the
  // unsigned counter being used after it wraps.
  for (std::size_t k = index + 1; k-- > 0;)
    if (stops[k].opacity) return *stops[k].opacity;
  return 1;
}

MVKeyframes track(double ms, MVEase ease, bool infinite, std::vector<MVKeyframes::Stop> stops) {
  return {.ms = ms, .ease = ease, .stops = std::move(stops), .infinite = infinite};
}

constexpr MVEase kPopEase{0.34, 1.56, 0.64, 1.0};
constexpr MVEase kRiseEase{0.05, 0.7, 0.1, 1.0};
constexpr MVEase kHopEase{0.3, 0.7, 0.4, 1.0};

// Seconds after which a finite track counts as over: its delay and length in whole
// milliseconds, and 40 more.
double finishAfter(const MVKeyframePlay& play) {
  // For pop() with no delay this is (460 + 40) / 1000 = 0.5 s. Truncation drops less than a
  // millisecond, so the margin still puts the end after the last stop.
  return (std::trunc(play.delay + play.frames.ms) + 40) / 1000.0;
}

struct Player {
  ui::View content;
  MVKeyframePlay play;

  ui::View body(ui::Context& ctx) const {
    const ui::EnvironmentValues& env = ctx.environment();
    if (env.reduceMotion) return content;
    const double now = ctx.clock() ? ctx.clock()->now() : 0;
    static constexpr ui::StateKey<double> kStart{"start"};
    const double start = ctx.state(kStart, now).get();
    static constexpr ui::StateKey<bool> kFinished{"finished"};
    auto finished = ctx.state(kFinished, false);
    const std::optional<double> frozen = env.get<MVChallengeFrozenKey>();
    // Read here and captured by value, so the closure below learns of the end only from a body
    // built after the flag is set.
    const bool done = finished.get();
    const MVKeyframePlay p = play;
    const ui::View c = content;
    // The schedule's flag is true exactly when localTime ignores the elapsed time, so further
    // ticks would draw the same frame.
    ui::View timeline = ui::TimelineView(
        ui::TimelineSchedule::animation(frozen.has_value() || done),
        [p, c, start, done, frozen](const ui::TimelineContext& tick) {
          return p.apply(c, p.frames.frame(p.localTime(tick.date - start, done, frozen)));
        });
    // An infinite track has no end to wait for and a frozen one must not be marked finished, so
    // neither gets the task.
    if (p.frames.infinite || frozen) return timeline;
    return timeline.modifier(ui::task([finished, p](ui::TaskToken token) {
      // Ends the run also when the sleep is cut short, so a player left behind rests on its
      // last stop.
      token.onCancel([finished] { finished.set(true); });
      token.sleep(finishAfter(p), [finished] { finished.set(true); });
    }));
  }
};

}  // namespace

MVKeyframes::Frame MVKeyframes::frame(double t) const {
  // Gives the resting frame, and keeps `stops.size() - 1` below from wrapping round on an empty
  // list.
  if (stops.empty()) return {};
  double p = t / ms;
  // floor rounds towards minus infinity, so earlier times wrap too: −450 ms on an 1800 ms track is
  // −0.25, which becomes 0.75.
  if (infinite) p -= std::floor(p);
  p = std::clamp(p, 0.0, 1.0);
  std::size_t i = 0;
  // Finds the last stop at or before p by scanning from the back; of stops sharing one `at`, the
  // later wins.
  for (std::size_t k = stops.size(); k-- > 0;)
    if (stops[k].at <= p) {
      i = k;
      break;
    }
  const std::size_t j = std::min(i + 1, stops.size() - 1);
  const Stop& a = stops[i];
  const Stop& b = stops[j];
  const double span = b.at - a.at;
  // On the last stop j equals i, so the span is 0 and u = 1 avoids dividing by it. Otherwise u is
  // eased within the stretch: pop() at 138 ms has p = 0.3, halfway to the stop at 0.6, so u is
  // ease.value(0.5).
  const double u = span > 0 ? ease.value((p - a.at) / span) : 1;
  const auto mix = [u](double from, double to) { return from + (to - from) * u; };
  const double oa = carriedOpacity(stops, i);
  const double ob = carriedOpacity(stops, j);
  return {.ty = mix(a.ty, b.ty),
          .sx = mix(a.sx, b.sx),
          .sy = mix(a.sy, b.sy),
          .opacity = std::clamp(mix(oa, ob), 0.0, 1.0)};
}

MVKeyframes MVKeyframes::pop() {
  return track(460, kPopEase, false,
               {{0, 14, 0.55, 0.55, 0}, {0.6, 0, 1.06, 1.06, 1}, {1, 0, 1, 1, 1}});
}
MVKeyframes MVKeyframes::popLarge() {
  return track(420, kPopEase, false,
               {{0, 0, 0.4, 0.4, 0}, {0.6, 0, 1.12, 1.12, 1}, {1, 0, 1, 1, 1}});
}
MVKeyframes MVKeyframes::rise() {
  return track(400, kRiseEase, false, {{0, 16, 1, 1, 0}, {1, 0, 1, 1, 1}});
}
MVKeyframes MVKeyframes::drop() {
  return track(420, kRiseEase, false, {{0, -10, 1, 1, 0}, {1, 0, 1, 1, 1}});
}
MVKeyframes MVKeyframes::hop() {
  // The first and last stops match, so the wrap shows no jump, and the equal stops at 0.84 and 1
  // hold the view still for 288 ms between hops.
  return track(1800, kHopEase, true,
               {{0, 0, 1, 1},
                {0.1, 0, 1.08, 0.9},
                {0.36, -30, 0.94, 1.07},
                {0.6, 0, 1.1, 0.9},
                {0.72, 0, 0.97, 1.03},
                {0.84, 0, 1, 1},
                {1, 0, 1, 1}});
}
MVKeyframes MVKeyframes::hopSmall() {
  return track(1300, kHopEase, true,
               {{0, 0, 1, 1},
                {0.28, -22, 0.95, 1.05},
                {0.52, 0, 1.07, 0.93},
                {0.66, 0, 1, 1},
                {1, 0, 1, 1}});
}

double MVKeyframePlay::localTime(double elapsed, bool finished,
                                 std::optional<double> frozen) const {
  // Frozen wins over finished. The delay still counts, so at a frozen 230 ms a player delayed by
  // 100 shows its own 130 ms.
  if (frozen) return *frozen - delay;
  if (finished) return delay + frames.ms;
  // Negative during the delay, which holds a finite track on its first stop; for pop() that is
  // opacity 0.
  return elapsed * 1000 - delay;
}

ui::View MVKeyframePlay::apply(const ui::View& content, const MVKeyframes::Frame& f) const {
  // The offset follows the scaling and so is not scaled by it; the factor sy does that by hand. At
  // the top of hop() with unit 1 the move is −30 × 1.07 = −32.1.
  return content.scaleEffect(f.sx, f.sy, anchor).offset(0, f.ty * unit * f.sy).opacity(f.opacity);
}

ui::ViewModifier playKeyframes(MVKeyframes frames, double delay, double unit,
                               ui::UnitPoint anchor) {
  MVKeyframePlay play{std::move(frames), delay, unit, anchor};
  return ui::ViewModifier([play](const ui::View& content) {
    return ui::View(Player{content, play});
  });
}

}  // namespace MarvaneDesign
