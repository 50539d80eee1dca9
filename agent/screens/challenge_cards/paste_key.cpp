/*
 * Builds a button whose face is a copy glyph and a title, and hands the lip's colour, depth and
 * border to MVChallengeLipPress.
 */
#include "agent/screens/challenge_cards/paste_key.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"
#include "agent/screens/challenge_cards/internal/glyph_word.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kPasteKeyHeight = 44;
// Shared by the face and the press style, so their corners match.
constexpr double kPasteKeyRadius = 14;
}  // namespace

ui::View MVPasteKey::body(ui::Context&) const {
  // The padding precedes the background, so the fill covers it; only the height is fixed.
  const ui::View label =
      internal::glyphWord({.icon = MVChallengeIcon::copy, .glyph = 18, .stroke = 2.5, .spacing = 8},
                          title, MVColor::ink)
          .padding(ui::Edges::horizontal(), 18)
          .frame(std::nullopt, kPasteKeyHeight)
          .background(ui::fill(ui::RoundedRectangle(kPasteKeyRadius), MVColor::surface));
  return ui::Button(label, action)
      .buttonStyle(MVChallengeLipPress{
          .lip = MVColor::line, .radius = kPasteKeyRadius, .depth = 3, .border = MVColor::line});
}

}  // namespace MarvaneChallengeCards
