/*
 * Draws a step's disc as a stack of layers picked by its mark, with a circle at the bottom and a
 * checkmark, busy dots or the number on top. The contents are sized as fractions of the disc,
 * while the outline stays 2 wide. The number comes from stepNumberLabel(), which other views can
 * call to get the same proportions.
 */
#include "agent/kit/setup/step_marks.hpp"

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_dots.hpp"

namespace MarvaneDesign {

namespace {

// A circle's outline 2 wide, inside its edge, at any disc size.
ui::View ring(ui::Color color) { return ui::strokeBorder(ui::Circle(), color, 2); }

}  // namespace

ui::View stepNumberLabel(int number, ui::Color color, int weight, double discSize) {
  MVFace face = weight < 800    ? MVFace::nunitoBold
                : weight == 800 ? MVFace::nunitoExtraBold
                                : MVFace::nunitoBlack;
  // For a disc of 24 the font size is 0.54 × 24 = 12.96.
  return ui::Text(std::to_string(number))
      .font(mvFont(face, 0.54 * discSize, ui::TextStyle::body))
      .monospacedDigit()
      .foregroundStyle(color);
}

ui::View MVWideStepDisc::body(ui::Context&) const {
  std::vector<ui::View> layers;
  // There is no default case: a mark added to the enum needs one here, or `layers` stays empty and
  // the disc draws nothing.
  switch (mark) {
    case MVWideStepMark::done:
      layers = {ui::fill(ui::Circle(), MVColor::leaf),
                ui::Symbol("checkmark")
                    .font(mvSystemFont(0.46 * size, ui::FontWeight::black))
                    .foregroundStyle(ui::Color::white())};
      break;
    case MVWideStepMark::current:
      layers = {ui::fill(ui::Circle(), MVColor::brand),
                stepNumberLabel(number, MVColor::onBrand, 900, size)};
      break;
    case MVWideStepMark::working:
      layers = {ring(MVColor::brandTint), ui::View(MVWideDots{.size = 0.18 * size})};
      break;
    case MVWideStepMark::denied:
      layers = {ui::fill(ui::Circle(), MVColor::coralTint), ring(MVColor::coral),
                stepNumberLabel(number, MVColor::coralInk, 900, size)};
      break;
    case MVWideStepMark::later:
    case MVWideStepMark::skipped:
      layers = {ring(MVColor::line), stepNumberLabel(number, MVColor::text3, 700, size)};
      break;
  }
  // The fixed frame gives every mark the same box, so a change of mark does not move the views
  // around it.
  return ui::ZStack(std::move(layers))
      .frame(size, size)
      .opacity(mark == MVWideStepMark::skipped ? 0.6 : 1)
      .animation(MVMotion::popSpring, mark)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
