#include "agent/kit/challenge/parts/medal.hpp"

#include <cmath>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/medal_colors.hpp"

namespace MarvaneDesign {

namespace {

// The lip shows 2 points below the coin, as a crescent of the face colour shows above.
constexpr double kMedalLipDrop = 2;
constexpr double kMedalFigureScale = 0.55;
constexpr double kMedalPlainSize = 16;

struct MedalMetal {
  ui::Color face;
  ui::Color lip;
};

MedalMetal metalOf(int rank) {
  switch (rank) {
    case 1:
      return {MVMedalColor::goldFace, MVMedalColor::goldLip};
    case 2:
      return {MVMedalColor::silverFace, MVMedalColor::silverLip};
    default:
      return {MVMedalColor::bronzeFace, MVMedalColor::bronzeLip};
  }
}

// A size that is no number, or below none, draws a coin of no size rather than a NaN frame.
double medalSide(double size) { return std::isfinite(size) && size > 0 ? size : 0; }

}  // namespace

ui::View MVMedal::body(ui::Context&) const {
  const double side = medalSide(size);
  ui::View figure = ui::Text(std::to_string(rank));
  if (!isCoin(rank))
    return figure.font(mvNumber(kMedalPlainSize, ui::TextStyle::body))
        .monospacedDigit()
        .foregroundStyle(MVColor::text3)
        .frame({.minWidth = side})
        .accessibilityHidden();
  const MedalMetal metal = metalOf(rank);
  return figure.font(mvNumber(kMedalFigureScale * side, ui::TextStyle::caption))
      .monospacedDigit()
      .foregroundStyle(MVMedalColor::figure)
      .frame(side, side)
      .background(ui::fill(ui::Circle(), metal.lip).offset(0, kMedalLipDrop))
      .background(ui::fill(ui::Circle(), metal.face))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
