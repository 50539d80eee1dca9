/*
 * Stacks the caller's steps, in the order given, in a padded column that fills the width of the
 * wide card surface.
 */
#include "agent/screens/calendar/day_path.hpp"

#include "agent/kit/wide/wide_surface.hpp"
#include "agent/screens/calendar/day_node.hpp"

namespace MarvaneCalendar {

ui::View MVWideDayPath::body(ui::Context&) const {
  // The spacing must stay stepSpacing: each step's connector adds the same constant to its length
  // to reach the next node.
  return MarvaneDesign::mvWideSurface(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                         .spacing = MVWideDayPathMetrics::stepSpacing},
                        steps)
                 .padding({.top = 14, .leading = 18, .bottom = 14, .trailing = 18})
                 .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
             20)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneCalendar
