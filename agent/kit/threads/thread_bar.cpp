#include "agent/kit/threads/thread_bar.hpp"

#include <cmath>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"

namespace MarvaneDesign {

namespace {

// A length from outside that is not a finite, positive number draws nothing rather than a
// bar without bounds.
double barLength(double length) { return std::isfinite(length) && length > 0 ? length : 0; }

}  // namespace

ui::View MVThreadBar::body(ui::Context& ctx) const {
  const double tall = barLength(height);
  const auto bar =
      ui::fill(ui::RoundedRectangle(tall / 2), skeletonFill(ctx.environment().get<mvLayout>()));
  if (width) return bar.frame(barLength(*width), tall);
  const double covered = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0;
  return ui::GeometryReader([bar, covered, tall](const ui::GeometryProxy& proxy) {
           return bar.frame(covered * proxy.size.width, tall);
         })
      .frame({.maxWidth = ui::infinity,
              .minHeight = tall,
              .maxHeight = tall,
              .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneDesign
