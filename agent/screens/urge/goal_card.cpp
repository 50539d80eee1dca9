/*
 * Sets a flame tile beside a column of texts with a progress bar between them, and puts both on
 * the shared raised surface. The caller's progress passes through `filled` before it reaches the
 * bar, so the bar gets a share from 0 to 1 whatever was given.
 */
#include "agent/screens/urge/goal_card.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/urge/internal/raised_surface.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kGoalTileSide = 52;
constexpr double kGoalTileRadius = 16;
constexpr double kGoalCardRadius = 20;
constexpr double kGoalBarHeight = 8;

// A flame of 36 in a tile of 52 leaves 8 points on each side.
ui::View goalFlameTile(MarvaneCore::EmberStage stage) {
  return ui::View(MVStageFlame{.stage = stage, .size = 36})
      .frame(kGoalTileSide, kGoalTileSide)
      .background(ui::fill(ui::RoundedRectangle(kGoalTileRadius), MVColor::leafTint)
                      .accessibilityIdentifier("goal.tile"));
}

// The spacer keeps the title and the stage name at opposite ends, at least 4 points apart. The
// line is fixed vertically only, so it wraps to the given width and keeps its full height instead
// of being cut.
ui::View goalTexts(const MVGoalCard& g) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
             {ui::HStack({ui::Text(g.title)
                              .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                              .foregroundStyle(MVColor::text),
                          ui::Spacer(4),
                          ui::Text(g.stageName)
                              .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                              .foregroundStyle(MVColor::text3)}),
              ui::View(
                  MVProgressBar(MVGoalCard::filled(g.progress), MVColor::leaf, kGoalBarHeight)),
              ui::Text(g.line)
                  .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text3)
                  .fixedSize({.horizontal = false, .vertical = true})})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

double MVGoalCard::filled(double progress) {
  // NaN needs its own test because it fails every comparison, and clamp would hand it back
  // unchanged. Otherwise 3.0 / 7 stays at about 0.43, 1.2 becomes 1 and -0.5 becomes 0.
  return std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
}

ui::View MVGoalCard::body(ui::Context&) const {
  return internal::raisedSurface(
             ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                        {goalFlameTile(stage), goalTexts(*this)})
                 .padding(14),
             kGoalCardRadius)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
