/*
 * Draws a pressable card as two layers of the same rounded shape, a face and a foot, and moves the
 * face alone when the configuration reports a press.
 */
#include "agent/screens/challenge_cards/challenge_card_press.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kCardPressRadius = 24;
constexpr double kCardPressInset = 2;
constexpr double kCardPressBorder = 2;
constexpr double kCardPressDepth = 4;

}  // namespace

// The foot stays where it is while the face, its border and the label go down onto it.
ui::View MVChallengeCardPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  const ui::Shape card = ui::RoundedRectangle(kCardPressRadius);
  // The offset shifts what is drawn, not the room it takes. At 4 points, equal to the foot's own
  // offset, the pressed face covers the foot exactly.
  const ui::View face =
      configuration.label.padding(kCardPressInset)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .background(ui::fill(card, MVColor::surface))
          .overlay(ui::strokeBorder(card, MVColor::line, kCardPressBorder))
          .offset(0, pressed ? kCardPressDepth : 0)
          .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
  // The foot is attached after the face's offset, so it does not travel with it. The feedback
  // condition looks at the new value, so a release gives no tick.
  return face.background(ui::fill(card, MVColor::line).offset(0, kCardPressDepth))
      .contentShape(ui::Rectangle())
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                    [](const bool&, const bool& now) { return now; }));
}

}  // namespace MarvaneChallengeCards
