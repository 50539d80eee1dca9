/*
 * Applies the timeline's numbers to a view as opacity, offset and scale. In each type the call
 * operator does the work and the conversion wraps it, so a value can be handed straight to
 * modifier().
 */
#include "agent/kit/moments/stage_up_words.hpp"

#include "agent/kit/moments/stage_up_timeline.hpp"

namespace MarvaneDesign {

ui::View Arrive::operator()(const ui::View& content) const {
  const double p = still ? 1 : MVStageUpMotion::arrival(t, at);
  return content.opacity(p).offset(0, from * (1 - p));
}
Arrive::operator ui::ViewModifier() const {
  // Captures a copy, since the struct is usually a temporary that is gone when the modifier runs.
  return ui::ViewModifier([m = *this](const ui::View& v) { return m(v); });
}

ui::View Slam::operator()(const ui::View& content) const {
  // The default values are the end state.
  const auto s = still ? MVStageUpMotion::Slam{} : MVStageUpMotion::slam(t);
  return content.scaleEffect(s.scale, s.scale).opacity(s.opacity);
}
Slam::operator ui::ViewModifier() const {
  return ui::ViewModifier([m = *this](const ui::View& v) { return m(v); });
}

ui::View BounceUp::operator()(const ui::View& content) const {
  const auto b = still ? MVStageUpMotion::Bounce{} : MVStageUpMotion::bounce(t);
  return content.offset(0, b.rise).scaleEffect(b.scale, b.scale).opacity(b.opacity);
}
BounceUp::operator ui::ViewModifier() const {
  return ui::ViewModifier([m = *this](const ui::View& v) { return m(v); });
}

}  // namespace MarvaneDesign
