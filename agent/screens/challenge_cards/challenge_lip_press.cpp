/*
 * Styles a button from its press state: the label moves down by the depth while the lip behind it
 * stays in place.
 */
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kLipPressBorder = 2;
}  // namespace

ui::View MVChallengeLipPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  // The border and the lip use this one shape, so their outlines match when the label comes down.
  const ui::Shape shape = ui::RoundedRectangle(radius);
  ui::View label = configuration.label;
  if (border) label = label.overlay(ui::strokeBorder(shape, *border, kLipPressBorder));
  // The label is offset before the background is added, so only the label moves; in the other
  // order the lip would travel with it and stay uncovered. The feedback condition returns the new
  // state, so it fires on pressing and not on release.
  return label.offset(0, pressed ? depth : 0)
      .background(ui::fill(shape, lip).offset(0, depth), ui::Alignment::top())
      .contentShape(ui::Rectangle())
      .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                    [](const bool&, const bool& now) { return now; }));
}

}  // namespace MarvaneChallengeCards
