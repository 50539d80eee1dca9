/*
 * Stacks two faded ellipses behind the content and pins everything to the bottom edge of a stage
 * of fixed height. The glows are hidden from accessibility, while the content keeps its own.
 */
#include "agent/screens/challenge_cards/ended_stage.hpp"

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/screens/challenge_cards/ended_hero.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

// An ellipse of radii (rx, ry) whose colour fades from its centre to nothing at its edge,
// centred `fromBottom` points above the stage's bottom edge.
ui::View stageGlow(ui::Color c, double rx, double ry, double fromBottom) {
  // A fraction of 0.5 ends the fade at the ellipse's edge. Aligned to the bottom, the ellipse has
  // its centre ry above the stage's edge, so moving it down by ry - fromBottom leaves it at the
  // height asked for: 115 - 30 = 85 points down puts the broad glow's centre 30 above the edge.
  return ui::fill(ui::Ellipse(), ui::EllipticalGradient{.stops = {{c, 0}, {c.opacity(0), 1}},
                                                        .startRadiusFraction = 0,
                                                        .endRadiusFraction = 0.5})
      .frame(2 * rx, 2 * ry)
      .offset(0, ry - fromBottom);
}

}  // namespace

ui::View MVEndedStage::body(ui::Context&) const {
  // The broad glow is 230 points high, more than the stage; bottom alignment sends the surplus
  // past the top.
  const ui::View glows =
      ui::ZStack(ui::Alignment::bottom(), {stageGlow(MVChallengeInk::stageGlow, 150, 115, 30),
                                           stageGlow(MVChallengeInk::stageShadow, 125, 13, 3)})
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::bottom()})
          .accessibilityHidden();
  return ui::ZStack(ui::Alignment::bottom(),
                    {glows, ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 0},
                                       {content})})
      .frame({.maxWidth = ui::infinity,
              .minHeight = MVEndedHero::stageHeight,
              .maxHeight = MVEndedHero::stageHeight,
              .alignment = ui::Alignment::bottom()});
}

}  // namespace MarvaneChallengeCards
