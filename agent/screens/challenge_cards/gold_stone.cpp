/*
 * Builds the gold stone from three tiles of one shape and a figure on top. The tiles differ in
 * colour and placing only, so one helper draws them and the radius stays the same for all.
 */
#include "agent/screens/challenge_cards/gold_stone.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kGoldStoneWidth = 92;
constexpr double kGoldStoneHeight = 86;
constexpr double kGoldStoneRadius = 24;
constexpr double kGoldStoneLip = 5;
constexpr double kGoldStoneShine = 3;
constexpr double kGoldStoneFigure = 40;
constexpr double kGoldStoneShineOpacity = 0.35;

ui::View goldStoneTile(const ui::ShapeStyle& style) {
  return ui::fill(ui::RoundedRectangle(kGoldStoneRadius), style);
}

// The digits share one width, so numbers of equal length take equal room. The single line may
// shrink to 0.6 of its size, 40 to 24 points at the default text size.
ui::View goldStoneFigure(const std::string& number) {
  return ui::Text(number)
      .font(mvFont(MVFace::fredokaSemiBold, kGoldStoneFigure, ui::TextStyle::largeTitle))
      .monospacedDigit()
      .foregroundStyle(MVPalette::ink900)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.6));
}

}  // namespace

// Back to front: the lip, 5 points lower, then the pale tile, then the face. The face's 3 points
// of top padding leave it 83 of the 86 points high, so the pale tile shows as a strip above it.
ui::View MVGoldStone::body(ui::Context&) const {
  return ui::ZStack({goldStoneTile(MVPalette::sun600).offset(0, kGoldStoneLip),
                     goldStoneTile(ui::Color::white().opacity(kGoldStoneShineOpacity)),
                     goldStoneTile(MVPalette::sun500)
                         .padding(ui::Edges::only(ui::Edge::top), kGoldStoneShine),
                     goldStoneFigure(number)})
      .frame(kGoldStoneWidth, kGoldStoneHeight)
      .accessibilityElement()
      .accessibilityLabel(description);
}

}  // namespace MarvaneChallengeCards
