#include "agent/kit/wide/wide_ember_glow.hpp"

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

ui::View MVWideEmberGlow::body(ui::Context&) const {
  const ui::EllipticalGradient glow{
      .stops = {{MVColor::brand.opacity(0.18), 0}, {MVColor::brand.opacity(0), 1}},
      .center = {0.5, 0.88},
      .startRadiusFraction = 0,
      .endRadiusFraction = 0.5};
  return ui::ZStack(
             ui::Alignment::bottom(),
             {ui::fill(ui::Rectangle(), glow).frame(300, 120).offset(0, 50),
              ember.modifier(playKeyframes(MVKeyframes::pop(), 0, 1, ui::UnitPoint::bottom()))
                  .id(key)})
      .frame({.maxWidth = ui::infinity,
              .minHeight = height,
              .maxHeight = height,
              .alignment = ui::Alignment::bottom()})
      .clipped()
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
