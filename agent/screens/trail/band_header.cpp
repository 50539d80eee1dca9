/*
 * Draws a chapter band as a trail header whose backdrop, fade, hop and tick follow the scroll
 * position and a docking count. Two geometry observers reduce the header's top edge to booleans:
 * one writes the pinned state, which picks the backdrop and fade when the body is built again, the
 * other calls onDock. The header never changes docks itself; the owner raises it, and the new
 * value triggers the hop and the tick.
 */
#include "agent/screens/trail/band_header.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/trail/trail_segments.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kBandFadeHeight = 16;

// Three cubic keys of the hop: up, down, still (0.7 s in all).
ui::KeyframeTrack bandHopTrack(double initial, double up, double down, double still) {
  using Kind = ui::Keyframe::Kind;
  return {initial,
          {{.value = up, .duration = 0.245, .kind = Kind::cubic},
           {.value = down, .duration = 0.21, .kind = Kind::cubic},
           {.value = still, .duration = 0.245, .kind = Kind::cubic}}};
}

// The band lifted by dy and stretched about its bottom centre, as the hop's three tracks say.
ui::View hoppingBand(const MVTrailBandHeader& header, bool reduceMotion) {
  // With reduced motion the hop is left out, while the tick, which body adds afterwards, stays.
  if (reduceMotion) return header.band;
  const ui::View band = header.band;
  const int docks = header.docks;
  // The three nested animators share docks as trigger and have equal key times, so lift, width and
  // height move in step. At the first key the band is 14 points up, 0.97 wide and 1.03 tall; at
  // the second it is down again, 1.04 wide and 0.96 tall.
  return ui::KeyframeAnimator(docks, bandHopTrack(0, -14, 0, 0), [band, docks](double dy) {
    return ui::KeyframeAnimator(
        docks, bandHopTrack(1, 0.97, 1.04, 1), [band, docks, dy](double sx) {
          return ui::KeyframeAnimator(
              docks, bandHopTrack(1, 1.03, 0.96, 1), [band, dy, sx](double sy) {
                return band.scaleEffect(sx, sy, ui::UnitPoint::bottom()).offset(0, dy);
              });
        });
  });
}

ui::View behind(const MVTrailBandHeader& header, bool pinned) {
  if (pinned) return ui::View(MVColor::page).accessibilityIdentifier("band.solid");
  return MVTrailSegments{.segments = header.geo.segments, .from = header.from};
}

ui::View fadeBelow(bool pinned) {
  if (!pinned) return ui::EmptyView();
  // Bottom-aligned and then moved down by its own height, the fade starts where the header ends.
  // It takes no hits, so the rows under it can still be tapped.
  return ui::fill(ui::Rectangle(),
                  ui::LinearGradient::of({MVColor::page, MVColor::page.opacity(0)},
                                         ui::UnitPoint::top(), ui::UnitPoint::bottom()))
      .frame(std::nullopt, kBandFadeHeight)
      .offset(0, kBandFadeHeight)
      .allowsHitTesting(false)
      .accessibilityIdentifier("band.fade");
}

double topIn(const ui::GeometryProxy& g) { return g.frame(MVTrailBandHeader::scrollSpace).y; }

}  // namespace

ui::View MVTrailBandHeader::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kBandPinned{"band-pinned"};
  const auto pinned = ctx.state(kBandPinned, false);
  const bool reduceMotion = ctx.environment().reduceMotion;
  return hoppingBand(*this, reduceMotion)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, docks))
      .padding({.top = 8, .leading = 16, .bottom = 4, .trailing = 16})
      .frame(std::nullopt, height, ui::Alignment::top())
      .background(behind(*this, pinned.get()))
      .overlay(fadeBelow(pinned.get()), ui::Alignment::bottom())
      .modifier(
          ui::onGeometryChange<bool>([](const ui::GeometryProxy& g) { return topIn(g) <= 0.5; },
                                     [pinned](const bool& now) { pinned.set(now); }))
      .modifier(ui::onGeometryChange<bool>(
          [](const ui::GeometryProxy& g) { return std::abs(topIn(g)) <= 0.5; },
          [onDock = onDock](const bool& docked) {
            // The observer also reports leaving the edge, which must not count as a docking. A top
            // of -20 is pinned but not docked, so coming back to 0 docks again.
            if (docked && onDock) onDock();
          }));
}

}  // namespace MarvaneTrail
