/*
 * Caps the content at the thread column's width, adds the insets, then stretches the frame so the
 * wash behind it spans the whole band.
 */
#include "agent/screens/wide_threads/wide_thread_dock.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

// Where the fade reaches the full page colour, from the band's top.
constexpr double kDockFadeEnd = 0.45;

}  // namespace

ui::View MVWideThreadDock::body(ui::Context&) const {
  namespace Metrics = MVWideThreadMetrics;
  // In a band 100 high the wash turns solid 45 from the top and stays so below. It takes no
  // clicks, so it can't block what lies under it.
  const ui::LinearGradient fade{
      .stops = {{MVColor::page.opacity(0), 0}, {MVColor::page, kDockFadeEnd}},
      .startPoint = ui::UnitPoint::top(),
      .endPoint = ui::UnitPoint::bottom()};
  return content.frame({.maxWidth = Metrics::columnWidth})
      .padding({.top = Metrics::dockTop,
                .leading = Metrics::dockInset,
                .bottom = Metrics::dockBottom,
                .trailing = Metrics::dockInset})
      .frame({.maxWidth = ui::infinity})
      .background(ui::fill(ui::Rectangle(), fade).allowsHitTesting(false).accessibilityHidden());
}

}  // namespace MarvaneWideThreads
