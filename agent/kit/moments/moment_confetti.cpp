/*
 * Plays the confetti as a function of elapsed time. The body notes the motion clock's reading as
 * the view appears, each animation tick turns its date into milliseconds since that reading, and
 * draw paints that one instant, keeping nothing between frames.
 */
#include "agent/kit/moments/moment_confetti.hpp"

#include "agent/kit/moments/confetti.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

void MVMomentConfetti::draw(ui::GraphicsContext& g, ui::Size size, double t) {
  // The negated test also turns away a time that is not a number.
  if (!(t < MVConfetti::longest)) return;
  if (t >= 0)
    MVConfetti::draw(MVConfetti::burst(), t, {0.5 * size.width, 0.32 * size.height}, 1, g);
  const double c = t - 150;
  if (c >= 0) {
    MVConfetti::draw(MVConfetti::cannon(), c, {0, 0.62 * size.height}, 1, g);
    MVConfetti::draw(MVConfetti::cannon(), c, {size.width, 0.62 * size.height}, -1, g);
  }
}

ui::View MVMomentConfetti::body(ui::Context& ctx) const {
  if (ctx.environment().reduceMotion) return ui::EmptyView();
  const ui::MotionClock* clock = ctx.clock();
  const auto now = [clock] { return clock ? clock->now() : 0.0; };
  static constexpr ui::StateKey<double> kStart{"start"};
  // Seeded for the first frames; onAppear sets it again, so the burst restarts on each appearance.
  auto start = ctx.state(kStart, now());
  const double begun = start.get();
  return ui::TimelineView(
             ui::TimelineSchedule::animation(),
             [begun](const ui::TimelineContext& tick) {
               const double t = (tick.date - begun) * 1000;
               return ui::Canvas([t](ui::GraphicsContext& g, ui::Size s) { draw(g, s, t); });
             })
      .allowsHitTesting(false)
      .accessibilityHidden()
      .modifier(ui::onAppear([start, now] { start.set(now()); }));
}

}  // namespace MarvaneDesign
