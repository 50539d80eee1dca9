/*
 * Builds a progress bar in two steps: the factory function brings the value into range, and the
 * body draws a track with a fill laid over it. The fill's width depends on the space offered, so
 * it is worked out in a geometry reader during layout. The spoken percentage uses the same clamped
 * value as the drawing.
 */
#include "agent/kit/design/controls/progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"

namespace MarvaneDesign {

MVProgressBarView MVProgressBar(double value, ui::ShapeStyle fill, double height) {
  // Not-a-number counts as no progress.
  const double clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
  return {clamped, std::move(fill), height};
}

ui::View MVProgressBarView::body(ui::Context& ctx) const {
  // The closure captures these copies and not the view, so it does not depend on this object still
  // existing when layout calls it.
  const double v = value;
  const double h = height;
  const ui::ShapeStyle style = fill;
  ui::View filled = ui::GeometryReader([v, h, style](const ui::GeometryProxy& proxy) {
    // In a bar 200 wide and 10 high, a value of 0.02 would give 4 points, so the floor raises it
    // to 10; a value of 0.4 gives 80 and is left alone.
    const double floor = v > 0 ? h : 0;
    const double width = std::max(proxy.size.width * v, floor);
    return ui::fill(ui::Capsule(), style)
        .accessibilityIdentifier("progress-fill")
        .frame(width, proxy.size.height)
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::leading()});
  });
  return ui::fill(ui::Capsule(), MVColor::fill)
      .accessibilityIdentifier("progress-track")
      .overlay(v > 0 ? filled : ui::EmptyView(), ui::Alignment::leading())
      .frame(std::nullopt, h)
      .clipShape(ui::Capsule())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityValue(
          ctx.environment().get<mvFormatters>().percent(v, ctx.environment().get<appLanguage>()));
}

}  // namespace MarvaneDesign
