/*
 * Builds a stone as a stack of circles from back to front: rim, face, a ring on the next lesson,
 * then the mark. The state picks the colours and the mark, and depth sets both how far the rim is
 * lowered and how much taller than wide the stone is.
 */
#include "agent/screens/learn/lesson_stone.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/learn_colors.hpp"
#include "agent/screens/learn/internal/learn_text.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

struct StoneColors {
  ui::Color face;
  ui::Color rim;
};

StoneColors stoneColors(MVLessonStone::State state) {
  switch (state) {
    case MVLessonStone::State::read:
      return {MVColor::brand, MVColor::brandLip};
    case MVLessonStone::State::next:
      return {MVColor::brandTint, MVLearnColor::nextRim};
    case MVLessonStone::State::upcoming:
      break;
  }
  return {MVColor::hairline, MVLearnColor::upcomingRim};
}

ui::View stoneMark(const MVLessonStone& stone, const ui::EnvironmentValues& env) {
  const double s = stone.side;
  switch (stone.state) {
    case MVLessonStone::State::read:
      return ui::Symbol("checkmark")
          .font(mvSystemFont(s * 0.36, ui::FontWeight::black))
          .foregroundStyle(MVColor::onBrand);
    // A triangle centred by its box looks too far left, so it is moved right by 0.03 of the side,
    // 1.44 at side 48.
    case MVLessonStone::State::next:
      return ui::Symbol("play.fill")
          .font(mvSystemFont(s * 0.32, ui::FontWeight::bold))
          .foregroundStyle(MVColor::ink)
          .offset(s * 0.03, 0);
    case MVLessonStone::State::upcoming:
      break;
  }
  return ui::Text(internal::localInteger(env, stone.number))
      .font(internal::displayFont(env, s * 0.36, ui::TextStyle::headline))
      .foregroundStyle(MVColor::text3);
}

// The halo is 0.32 of the side larger than the face. Raised by half of that from a shared top
// edge, it is centred on the face, not on the taller stone.
ui::View halo(double side) {
  return ui::fill(ui::Circle(), MVColor::brand)
      .opacity(0.16)
      .frame(side * 1.32, side * 1.32)
      .offset(0, -side * 0.16)
      .accessibilityIdentifier("stone-halo");
}

}  // namespace

// Side 48 gives 3.84, rounded to 4; side 30 gives 2.4, rounded to 2 and lifted to 3.
double MVLessonStone::depth(double side) { return std::max(3.0, std::round(side * 0.08)); }

ui::View MVLessonStone::body(ui::Context& ctx) const {
  const StoneColors colors = stoneColors(state);
  const double d = depth(side);
  std::vector<ui::View> layers{
      ui::fill(ui::Circle(), colors.rim)
          .frame(side, side)
          .offset(0, d)
          .accessibilityIdentifier("stone-rim"),
      ui::fill(ui::Circle(), colors.face).frame(side, side).accessibilityIdentifier("stone-face")};
  // The ring goes in after the face, or the face would cover it. At side 48 its width is the floor
  // of 2.5, at 58 it is 2.9.
  if (state == State::next)
    layers.push_back(ui::strokeBorder(ui::Circle(), MVColor::brand, std::max(2.5, side * 0.05))
                         .frame(side, side)
                         .accessibilityIdentifier("stone-ring"));
  layers.push_back(stoneMark(*this, ctx.environment()).frame(side, side));
  // An offset moves the drawing but not its layout, so the frame adds d to make room for the
  // lowered rim.
  ui::View stone = ui::ZStack(ui::Alignment::top(), std::move(layers))
                       .frame(side, side + d, ui::Alignment::top());
  // As a background the halo takes no room in layout and reaches past the stone's frame.
  if (state == State::next || highlighted)
    stone = stone.background(halo(side), ui::Alignment::top());
  return stone.accessibilityHidden();
}

}  // namespace MarvaneLearn
