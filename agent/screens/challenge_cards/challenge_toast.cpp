/*
 * Builds the capsule by letting the kind pick a symbol and an ink together, so the outcome shows
 * by shape as well as by colour. Font and ink are set on the row and reach both the symbol and the
 * text.
 */
#include "agent/screens/challenge_cards/challenge_toast.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVChallengeToast::body(ui::Context&) const {
  // A kind other than done is drawn as a failure.
  const bool done = kind == Kind::done;
  const ui::Color ink = done ? MVColor::leafInk : MVColor::alert;
  return ui::HStack({.spacing = 6},
                    {ui::Symbol(done ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"),
                     ui::Text(text)})
      .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
      .foregroundStyle(ink)
      .padding(ui::EdgeInsets{.top = 11, .leading = 16, .bottom = 11, .trailing = 16})
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, 2))
      .shadow(ui::Color::black().opacity(0.08), 10, 0, 4)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::staticText);
}

}  // namespace MarvaneChallengeCards
