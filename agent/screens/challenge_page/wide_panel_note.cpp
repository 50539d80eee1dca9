/*
 * Turns one string into small, muted text with a slight inset at both sides.
 */
#include "agent/screens/challenge_page/wide_panel_note.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWidePanelNote::body(ui::Context&) const {
  // The width stays flexible and the height is fixed to the text, so a long note wraps rather than
  // being truncated.
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBold, 12, ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3)
      .lineSpacing(2)
      .fixedSize({.horizontal = false, .vertical = true})
      .padding(ui::Edges::horizontal(), 4);
}

}  // namespace MarvaneChallengePage
