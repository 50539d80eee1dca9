/*
 * Draws a symbol and words side by side on a rounded, tinted strip that takes the width it is
 * offered. It does not look at the network, so showing and removing it is up to the caller.
 */
#include "agent/screens/challenge_page/offline_strip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVOfflineStrip::body(ui::Context&) const {
  // The words give up their ideal width but keep their full height, so a long text grows downwards
  // instead of being cut.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 8},
             {ui::Symbol("wifi.slash").font(mvSystemFont(14, ui::FontWeight::heavy)).frame(16, 16),
              ui::Text(text)
                  .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                  .fixedSize({.horizontal = false, .vertical = true})})
      .foregroundStyle(MVColor::sunInk)
      .padding(ui::EdgeInsets{.top = 8, .leading = 12, .bottom = 8, .trailing = 12})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::sunTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
