/*
 * Draws a thin capsule track and lays over it a second capsule whose width is the track's measured
 * width times the clamped fraction.
 */
#include "agent/screens/inbox/type_rail.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kRailHeight = 10;

}  // namespace

double MVTypeRail::filled(double fraction) {
  // NaN fails every comparison, so std::clamp would return it unchanged and the fill's width would
  // be NaN too.
  if (std::isnan(fraction)) return 0;
  return std::clamp(fraction, 0.0, 1.0);
}

ui::View MVTypeRail::body(ui::Context&) const {
  const double share = filled(fraction);
  return ui::fill(ui::Capsule(), MVColor::well)
      .frame({.maxWidth = ui::infinity, .minHeight = kRailHeight, .maxHeight = kRailHeight})
      .overlay(ui::GeometryReader([share](const ui::GeometryProxy& g) {
                 // Sized from the measured track: a share of 0.25 on 200 gives 50.
                 return ui::fill(ui::Capsule(), MVColor::leaf)
                     .frame(g.size.width * share, g.size.height)
                     .accessibilityIdentifier("rail-fill");
               }),
               ui::Alignment::leading())
      .animation(MVMotion::quickSpring, share)
      .accessibilityHidden();
}

}  // namespace MarvaneInbox
