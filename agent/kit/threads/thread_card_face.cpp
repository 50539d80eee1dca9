/*
 * Draws the surface, press wash and border that cards share, and the button style that feeds the
 * pressed state into them.
 */
#include "agent/kit/threads/thread_card_face.hpp"

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// The wash eases in quickly and out slowly, on one curve.
ui::Animation cardWashMotion(bool pressed) {
  return ui::Animation::timingCurve(0.2, 0, 0, 1, pressed ? 0.12 : 0.2);
}

}  // namespace

ui::View mvThreadCardFace(ui::View content, MVThreadCardFace face) {
  const ui::Shape rounded = ui::RoundedRectangle(face.radius);
  // The wash is there at rest too, at opacity 0, so a press only changes a number that can be
  // animated. Wash and border let touches through to the content beneath them.
  return content.background(ui::fill(rounded, MVColor::surface))
      .overlay(ui::fill(rounded, MVChatColor::wash)
                   .opacity(face.pressed ? 1 : 0)
                   .allowsHitTesting(false))
      .overlay(ui::strokeBorder(rounded, MVColor::line, 1).allowsHitTesting(false));
}

ui::View MVThreadCardPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  // The label is widened before the face is drawn, so the background spans the full width. The
  // feedback's condition returns the new state, so it plays on press and not on release.
  return mvThreadCardFace(configuration.label.frame(
                              {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                          {.pressed = pressed, .radius = radius})
      .contentShape(ui::RoundedRectangle(radius))
      .animation(cardWashMotion(pressed), pressed)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                    [](const bool&, const bool& now) { return now; }));
}

}  // namespace MarvaneDesign
