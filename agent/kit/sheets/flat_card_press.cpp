/*
 * Draws a button's card for one press state. The style hands the label, the press flag and itself
 * to the body, which adds the hover state that picks the rim colour.
 */
#include "agent/kit/sheets/flat_card_press.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {

ui::View MVFlatCardPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return MVFlatCardBody{configuration.label, configuration.isPressed, *this};
}

ui::View MVFlatCardBody::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const ui::Shape card = ui::RoundedRectangle(style.radius);
  // Hovering is recorded for every style, but only one that asks for it gets the lit rim.
  const bool lit = style.lightsUnderPointer && hovering.get();
  const ui::Color rim = lit ? MVColor::brand.opacity(0.5) : style.rim;
  return label.background(ui::fill(card, style.face).accessibilityIdentifier("card-face"))
      .overlay(ui::strokeBorder(card, rim, 1.5).accessibilityIdentifier("card-rim"))
      .contentShape(card)
      .opacity(pressed ? 0.85 : 1)
      .onHover([hovering](bool over) { hovering.set(over); })
      .animation(MVMotion::quick, hovering.get());
}

}  // namespace MarvaneDesign
