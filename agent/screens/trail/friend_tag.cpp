/*
 * Draws the text on a bordered capsule, hidden from assistive technologies because the buttons
 * that hold it carry their own description.
 */
#include "agent/screens/trail/friend_tag.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVFriendTag::body(ui::Context&) const {
  // 18 is a floor and not a fixed height, so larger text can still grow the capsule.
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2))
      .foregroundStyle(MVColor::text2)
      .lineLimit(1)
      .truncationMode(ui::TruncationMode::tail)
      .padding(ui::Edges::horizontal(), 7)
      .frame({.minHeight = 18})
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, 1))
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
