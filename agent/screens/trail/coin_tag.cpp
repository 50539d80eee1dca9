/*
 * Sets a coin beside an amount on a raised capsule of fixed height, whose width follows the text.
 */
#include "agent/screens/trail/coin_tag.hpp"

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {
constexpr double kCoinTagHeight = 22;
constexpr double kCoinTagLip = 2;
}  // namespace

ui::View MVCoinTag::body(ui::Context& ctx) const {
  // The display face depends on the app language, so it is read from the environment for each
  // build.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // The background comes after the padding and the frame, so the capsule spans both. The closing
  // fixedSize holds the tag at its ideal width, so a narrow parent cannot squeeze the amount.
  return ui::HStack({.spacing = 2},
                    {MVCoin{.size = 16}, ui::Text(text)
                                             .font(mvFont(face, 13, ui::TextStyle::headline))
                                             .foregroundStyle(MVColor::sunInk)})
      .padding({.leading = 3, .trailing = 7})
      .frame(std::nullopt, kCoinTagHeight)
      .background(ui::View(LipShape{.shape = ui::Capsule(),
                                    .face = MVColor::surface,
                                    .lip = MVPalette::sunEdge,
                                    .depth = kCoinTagLip}))
      .fixedSize();
}

}  // namespace MarvaneTrail
