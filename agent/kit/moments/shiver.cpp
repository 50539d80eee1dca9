/*
 * Shakes a view sideways each time its trigger changes. The swing times are the one source: the
 * keyframe track is built from them once and then shared.
 */
#include "agent/kit/moments/shiver.hpp"

#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

const std::vector<double>& MVShiver::swings() {
  static const std::vector<double> times{144, 288, 432, 576, 720, 864};
  return times;
}

const ui::KeyframeTrack& MVShiver::track() {
  static const ui::KeyframeTrack t = [] {
    ui::KeyframeTrack track{0, {{.value = 0, .duration = 0.001}}};
    double previous = 0;
    const auto& times = swings();
    for (std::size_t i = 0; i < times.size(); ++i) {
      // Keyframes hold durations, so each is the gap since the last time: 144 ms to -2.5, then 144
      // ms to 2.5.
      track.keyframes.push_back(
          {.value = i % 2 == 0 ? -2.5 : 2.5, .duration = (times[i] - previous) / 1000});
      previous = times[i];
    }
    track.keyframes.push_back({.value = 0, .duration = (settle - previous) / 1000});
    return track;
  }();
  return t;
}

ui::View MVShiver::body(ui::Context& ctx) const {
  // Under reduce motion the content comes back unwrapped.
  if (ctx.environment().reduceMotion) return content;
  const ui::View inner = content;
  return ui::KeyframeAnimator(trigger, track(), [inner](double x) { return inner.offset(x, 0); });
}

ui::ViewModifier mvShiver(int trigger) {
  return ui::ViewModifier([trigger](const ui::View& v) { return ui::View(MVShiver{trigger, v}); });
}

}  // namespace MarvaneDesign
