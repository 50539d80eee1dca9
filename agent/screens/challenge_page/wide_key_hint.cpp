/*
 * Puts the symbol on a keycap and the key text beside it as a caption, then hides the whole row
 * from accessibility, so the shortcut must not be explained here alone.
 */
#include "agent/screens/challenge_page/wide_key_hint.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideKeyHint::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {MVWideKeycap(symbol, MVWideKeycap::Ground::page),
                     ui::Text(key)
                         .font(mvWeighted(MVWeight::extraBold, 12, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::text3)})
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
