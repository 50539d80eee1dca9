#include "agent/screens/urge/spark_burst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

using Kind = ui::Keyframe::Kind;

ui::View spark(std::size_t i, double radius, double out, double opacity, double scale) {
  const double a = MVSparkBurst::kAngles[i] * std::numbers::pi / 180;
  const bool star = i % 2 == 0;
  return ui::Symbol(star ? "sparkle" : "circle.fill")
      .font(mvSystemFont(star ? 16 : 6, ui::FontWeight::bold))
      .foregroundStyle(star ? MVPalette::sun300 : MVPalette::brand300)
      .accessibilityIdentifier("spark")
      // Scaled about the spark's own centre, so the swell leaves the flight's reach alone.
      .scaleEffect(scale, scale)
      .offset(std::cos(a) * radius * out, std::sin(a) * radius * out)
      .opacity(opacity);
}

}  // namespace

const ui::KeyframeTrack& MVSparkBurst::outTrack() {
  static const ui::KeyframeTrack kOut{0,
                                      {{.value = 0.25, .duration = 0.01, .kind = Kind::cubic},
                                       {.value = 1.0, .duration = 0.7, .kind = Kind::cubic}}};
  return kOut;
}

const ui::KeyframeTrack& MVSparkBurst::opacityTrack() {
  static const ui::KeyframeTrack kOpacity{0,
                                          {{.value = 1, .duration = 0.05},
                                           {.value = 1, .duration = 0.35},
                                           {.value = 0, .duration = 0.4}}};
  return kOpacity;
}

const ui::KeyframeTrack& MVSparkBurst::scaleTrack() {
  // A swell on a spring of its own (half a second, no bounce), then a plain shrink.
  static const ui::KeyframeTrack kScale{
      0.4,
      {{.value = 1.2, .duration = 0.3, .kind = Kind::spring, .dampingFraction = 1, .response = 0.5},
       {.value = 0.6, .duration = 0.5}}};
  return kScale;
}

ui::View MVSparkBurst::body(ui::Context&) const {
  const double r = std::isfinite(radius) ? radius : 0;
  // One clock for the three tracks: the seconds since the trigger changed, read off each
  // track, so that they run side by side and a new trigger restarts them together.
  const double length =
      std::max({outTrack().duration(), opacityTrack().duration(), scaleTrack().duration()});
  const ui::KeyframeTrack clock{0, {{.value = length, .duration = length}}};
  return ui::KeyframeAnimator(
             trigger, clock,
             [r](double t) {
               std::vector<ui::View> sparks;
               for (std::size_t i = 0; i < kAngles.size(); ++i)
                 sparks.push_back(spark(i, r, outTrack().valueAt(t), opacityTrack().valueAt(t),
                                        scaleTrack().valueAt(t)));
               return ui::ZStack(std::move(sparks));
             })
      .accessibilityHidden()
      .allowsHitTesting(false);
}

}  // namespace MarvaneUrge
