/*
 * Puts a bar of fixed size where the hero has its total, on the same card and with the same
 * eyebrow and line styles. It runs no animation of its own: each call of body turns the breath it
 * is given into the bar's opacity.
 */
#include "agent/screens/garden/garden_hero_waiting.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/internal/garden_card.hpp"

namespace MarvaneGarden {

ui::View MVGardenHeroWaiting::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  // NaN is caught first because a clamp would let it through. The bar's opacity then runs from
  // 0.45 at 0 through 0.725 at 0.5 to 1, so it stays visible throughout.
  const double b = std::isnan(breath) ? 0 : std::clamp(breath, 0.0, 1.0);
  const ui::View words =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                 {MVGardenEyebrow{.text = eyebrow, .color = MVColor::leafInk},
                  ui::fill(ui::RoundedRectangle(12), MVGardenColor::gardenWaitBar)
                      .frame(118, 44)
                      .opacity(0.45 + 0.55 * b),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text3)});
  return internal::gardenCard(ctx, words, ember)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(line);
}

}  // namespace MarvaneGarden
