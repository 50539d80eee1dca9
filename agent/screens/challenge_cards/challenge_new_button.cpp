/*
 * Composes the key from the shared glyph-and-word row and the shared lip press, then widens the
 * space around it.
 */
#include "agent/screens/challenge_cards/challenge_new_button.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"
#include "agent/screens/challenge_cards/internal/glyph_word.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kNewKeyHeight = 40;
constexpr double kNewKeyRadius = 14;
}  // namespace

ui::View MVChallengeNewButton::body(ui::Context&) const {
  // The height is fixed and the width left open, so the key grows with its word.
  const ui::View row =
      internal::glyphWord({.icon = MVChallengeIcon::plus, .glyph = 18, .stroke = 3, .spacing = 4},
                          title, MVColor::onBrand)
          .padding(ui::EdgeInsets{.leading = 11, .trailing = 15})
          .frame(std::nullopt, kNewKeyHeight)
          .background(ui::fill(ui::RoundedRectangle(kNewKeyRadius), MVColor::brand));
  // Face and lip take the same radius, so a change to one alone would let the corners show. The
  // trailing 4 and the minimum height of 44 are applied outside the button style, so they add
  // space around the 40 high face without enlarging it.
  return ui::Button(row, action)
      .buttonStyle(MVChallengeLipPress{
          .lip = MVPalette::brand700, .radius = kNewKeyRadius, .depth = 3, .border = std::nullopt})
      .padding(ui::Edges::only(ui::Edge::trailing), 4)
      .frame({.minHeight = 44})
      .accessibilityLabel(label);
}

}  // namespace MarvaneChallengeCards
