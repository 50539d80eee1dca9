/*
 * Stacks a centred message over a small secondary button that runs the caller's action.
 */
#include "agent/screens/challenge_page/roster_retry.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

// The unbounded width keeps the block centred even inside a leading-aligned stack, such as the
// roster sample's; at its own width it would sit at the left.
ui::View MVRosterRetry::body(ui::Context&) const {
  return ui::VStack(
             {.spacing = 10},
             {ui::Text(text)
                  .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                  .foregroundStyle(MVColor::text3)
                  .multilineTextAlignment(ui::TextAlignment::center),
              ui::Button(retry, action)
                  .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::small, false))})
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::vertical(), 14);
}

}  // namespace MarvaneChallengePage
