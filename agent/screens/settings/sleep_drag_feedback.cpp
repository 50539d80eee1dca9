/*
 * Attaches four feedback modifiers to a view, each watching one counter of the drag. Three play a
 * fixed feedback when their counter changes, while the detent one picks its feedback from the new
 * minute.
 */
#include "agent/screens/settings/sleep_drag_feedback.hpp"

#include <optional>

#include "agent/kit/design/tokens/haptics.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The platform call takes the nearest matching feedback and the intensity separately, so the
// intensity is handed on unchanged.
ui::SensoryFeedback platformFeedback(MVSensoryFeedback f) {
  return ui::SensoryFeedback::impact(nearestPlatformFeedback(f), f.intensity);
}

}  // namespace

ui::View sleepDragFeedback(ui::View view, const MVSleepDragCounters& c) {
  return view
      .modifier(ui::sensoryFeedback(platformFeedback({.kind = MVSensoryFeedback::Kind::impact,
                                                      .weight = MVSensoryFeedback::Weight::light,
                                                      .intensity = 1}),
                                    c.grabs))
      .modifier(ui::sensoryFeedback(
          c.detent,
          [](const std::int64_t&, const std::int64_t& now) -> std::optional<ui::SensoryFeedback> {
            // Only the minute landed on is tested: 1320 gives the rigid tick, 1325 the selection
            // tick, and a jump from 1315 to 1325 gives no hour tick. Midnight, 0, counts as a
            // whole hour.
            if (now % 60 == 0)
              return platformFeedback({.kind = MVSensoryFeedback::Kind::impact,
                                       .flexibility = MVSensoryFeedback::Flexibility::rigid,
                                       .intensity = 0.8});
            return ui::SensoryFeedback(ui::HapticFeedback::selection);
          }))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::error, c.limits))
      .modifier(
          ui::sensoryFeedback(platformFeedback({.kind = MVSensoryFeedback::Kind::impact,
                                                .flexibility = MVSensoryFeedback::Flexibility::soft,
                                                .intensity = 1}),
                              c.settles));
}

}  // namespace MarvaneSettings
