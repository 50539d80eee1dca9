#include "agent/screens/trail/spark_glow.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVSparkGlow::body(ui::Context&) const {
  // Finiteness is tested first because clamping cannot repair NaN; infinity also gives 0. A
  // strength of 0.8 gives 0.44, and anything above about 1.82 stays at 1.
  const double centre = std::isfinite(strength) ? std::clamp(strength * 0.55, 0.0, 1.0) : 0;
  // The fade's radius is fixed: in a 70.4 point frame it ends 1.2 points inside the edge.
  return ui::fill(ui::Rectangle(), ui::RadialGradient{.stops = {{MVPalette::sun.opacity(centre), 0},
                                                                {ui::Color::clear(), 1}},
                                                      .center = ui::UnitPoint::center(),
                                                      .startRadius = 0,
                                                      .endRadius = 34})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
