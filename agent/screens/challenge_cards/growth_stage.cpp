/*
 * Composes the wash, the sparkles and the caller's plant on a shared bottom edge, in a frame of
 * fixed height. Each measure is cleaned before it is used, and the plant's identity follows the
 * stage number, which is what replays its entrance.
 */
#include "agent/screens/challenge_cards/growth_stage.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/screens/challenge_cards/stage_sparkles.hpp"
#include "agent/screens/challenge_cards/stage_wash_art.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kStageReferenceHeight = 190;

// The middle stop's 1.06 overshoots the resting 1, which gives the spring; it plays once.
MVKeyframes plantEntrance() {
  return {.ms = 460,
          .ease = MVEase{0.34, 1.56, 0.64, 1.0},
          .stops = {{0, 14, 0.55, 0.55, 0}, {0.6, 0, 1.06, 1.06, 1}, {1, 0, 1, 1, 1}},
          .infinite = false};
}

double stageMeasure(double v) { return std::isfinite(v) ? std::max(0.0, v) : 0; }

}  // namespace

// A height of 95 gives 0.5 and 380 is held at 1; a negative or non-finite height gives 0.
double MVGrowthStage::fit(double height) {
  return std::min(stageMeasure(height) / kStageReferenceHeight, 1.0);
}

ui::View MVGrowthStage::body(ui::Context&) const {
  // With top 96, overlap 20 and height 190 the band is 116 and the whole 306. The wash gets the
  // same total split otherwise, 96 and 210, so a change to one sum needs the other changed too.
  const double band = stageMeasure(top) + stageMeasure(overlap);
  const double whole = band + stageMeasure(height);
  return ui::ZStack(
             ui::Alignment::bottom(),
             {ui::View(MVStageWashArt{.top = stageMeasure(top),
                                      .height = stageMeasure(height) + stageMeasure(overlap)}),
              ui::View(MVStageSparkles{.top = band}),
              plant.modifier(playKeyframes(plantEntrance(), 0, 1, ui::UnitPoint::bottom()))
                  .id(stage)
                  .padding(ui::Edges::only(ui::Edge::bottom), 8)})
      .frame({.maxWidth = ui::infinity, .minHeight = whole, .maxHeight = whole})
      .clipped()
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
