/*
 * Builds the row by collecting its parts in a vector, from the leading icon tile to the amount, so
 * that the check can be added conditionally before everything goes into one HStack.
 */
#include "agent/screens/garden/coin_row.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/garden/coin.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

ui::View coinRowCheck() {
  return ui::Symbol("checkmark")
      .font(mvSystemFont(15, ui::FontWeight::black))
      .foregroundStyle(ui::Color::white())
      .frame(32, 32)
      .background(ui::fill(ui::Circle(), MVColor::leaf));
}

}  // namespace

ui::View MVCoinRow::body(ui::Context& ctx) const {
  // The face depends on the app's language, so it is read from the environment at each build; the
  // title and the amount share it.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> parts{
      MVIconTile{.systemName = systemImage, .hue = hue, .look = MVIconTile::Look::tint},
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {ui::Text(title)
                      .font(mvFont(face, 20, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text),
                  mvTextStyle(ui::Text(line), MVTextStyle::body).foregroundStyle(MVColor::text2)}),
      ui::Spacer(0), MVCoin{.size = 24},
      ui::Text(pays)
          .font(mvFont(face, 19, ui::TextStyle::headline))
          .foregroundStyle(MVColor::sunInk)};
  // The check goes last, and the spacer gives up the room: its 32 plus the row's spacing of 14
  // move the coin and the amount 46 towards the leading edge.
  if (done) parts.push_back(coinRowCheck());
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14}, std::move(parts))
      .padding({.top = 10, .bottom = 10})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
