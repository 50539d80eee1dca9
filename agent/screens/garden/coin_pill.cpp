/*
 * Builds the pill as a coin and a text in a row on a tinted capsule, combined into one
 * accessibility element.
 */
#include "agent/screens/garden/coin_pill.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/coin.hpp"

namespace MarvaneGarden {

ui::View MVCoinPill::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // The height of 32 is a minimum, so larger text makes the capsule grow.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {MVCoin{.size = 22},
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                         .foregroundStyle(MVColor::sunInk)})
      .padding({.leading = 6, .trailing = 12})
      .frame({.minHeight = 32})
      .background(ui::fill(ui::Capsule(), MVColor::sunTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
