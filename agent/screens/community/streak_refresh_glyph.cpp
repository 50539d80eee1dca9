#include "agent/screens/community/streak_refresh_glyph.hpp"

#include <cmath>
#include <numbers>

#include "agent/ui/timeline.hpp"

namespace MarvaneCommunity {

namespace {

constexpr double kRefreshTurnSeconds = 1;

ui::View refreshArrow(double turns) {
  return ui::Symbol("arrow.clockwise").rotationEffect(2 * std::numbers::pi * turns);
}

}  // namespace

bool MVRefreshGlyph::turns(bool spinning, const ui::EnvironmentValues& env) {
  return spinning && !env.reduceMotion && env.scenePhase == ui::ScenePhase::active;
}

ui::View MVRefreshGlyph::body(ui::Context& ctx) const {
  // The angle is read off the motion clock frame by frame (one turn a second): a turn from 0 to
  // a whole circle would start and end on the same drawing. Still, it draws no frames at all.
  if (!turns(spinning, ctx.environment())) return refreshArrow(0).accessibilityHidden();
  return ui::TimelineView(
             ui::TimelineSchedule::animation(),
             [](const ui::TimelineContext& t) {
               const double into = std::fmod(t.date, kRefreshTurnSeconds);
               return refreshArrow(std::isfinite(into) ? into / kRefreshTurnSeconds : 0);
             })
      .accessibilityHidden();
}

}  // namespace MarvaneCommunity
