/*
 * Draws a one-point line inset at both ends by the rows' gap; hiding it only clears its opacity,
 * so it keeps its height and the rows around it do not shift.
 */
#include "agent/screens/wide_threads/wide_thread_divider.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/wide_threads/wide_thread_row.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

ui::View MVWideThreadDivider::body(ui::Context&) const {
  return ui::fill(ui::Rectangle(), MVColor::line2)
      .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
      .padding(ui::Edges::horizontal(), MVWideThreadRowMetrics::gap)
      .opacity(hidden ? 0 : 1)
      .accessibilityHidden();
}

}  // namespace MarvaneWideThreads
