/*
 * Lays a circle behind the caller's art, with its size and place worked out from the measured
 * width.
 */
#include "agent/screens/garden/mirror_stage.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneGarden {

ui::View MVMirrorStage::body(ui::Context&) const {
  // A negative height, an infinite one or one that is no number becomes 0, so the frame below gets
  // a usable limit.
  const double h = std::isfinite(height) ? std::max(height, 0.0) : 0;
  return ui::GeometryReader([art = art](const ui::GeometryProxy& g) {
           const double w = g.size.width;
           const double h = g.size.height;
           // At w = 400 the circle is 212.8 across and its centre lies at x = 200, 166 above the
           // bottom. The frame of no size makes the offset move that centre rather than a corner.
           const double d = 0.76 * w * 0.7;
           // The glow's centre: half way across, 14 + 0.38 w above the bottom; measured from the
           // left in either direction.
           const ui::View glow = ui::fill(ui::Circle(), MarvaneDesign::MVColor::wash)
                                     .frame(d, d)
                                     .frame(0, 0)
                                     .offset(0.5 * w, h - 14 - 0.38 * w)
                                     .frame(w, h, ui::Alignment::topLeading())
                                     .environment(&ui::EnvironmentValues::layoutDirection,
                                                  ui::LayoutDirection::leftToRight);
           return ui::ZStack(ui::Alignment::topLeading(), {glow, art.frame(w, h)});
         })
      .frame({.maxWidth = ui::infinity, .minHeight = h, .maxHeight = h});
}

}  // namespace MarvaneGarden
