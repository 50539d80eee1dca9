/*
 * Stacks a value over its caption and covers the value with a pulsing bar while it loads. The
 * value is laid out in both states and only its opacity changes, so the tile does not jump when
 * loading ends.
 */
#include "agent/screens/community/streak_stat.hpp"

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// The value may shrink from 24 to about 16.8 points before it is cut.
ui::View statValue(const MVStat& stat) {
  ui::View value = ui::Text(stat.value)
                       .font(mvFont(MVFace::fredokaSemiBold, 24, ui::TextStyle::title2))
                       .monospacedDigit()
                       .foregroundStyle(MVColor::text)
                       .lineLimit(1)
                       .modifier(ui::minimumScaleFactor(0.7))
                       .opacity(stat.loading ? 0 : 1);
  if (!stat.loading) return value;
  // The bar is 52 wide with no height of its own; it follows the value beneath, less 4 points
  // above and below.
  const ui::View bar = mvBreathing(ui::fill(ui::Capsule(), MVColor::sunken).frame(52, std::nullopt))
                           .padding(ui::Edges::vertical(), 4)
                           .transition(ui::Transition::opacity());
  return value.overlay(bar);
}

}  // namespace

// The animation is tied to `loading`, so a new value alone does not start it.
ui::View MVStat::body(ui::Context&) const {
  return ui::VStack({.spacing = 2},
                    {statValue(*this),
                     ui::Text(label)
                         .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::text3)
                         .multilineTextAlignment(ui::TextAlignment::center)})
      .frame({.maxWidth = ui::infinity})
      .animation(ui::Animation::easeOut(0.22), loading)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneCommunity
