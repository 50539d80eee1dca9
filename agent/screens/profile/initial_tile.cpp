/*
 * Draws a letter on a sky circle of the given size and lays a darker band over its lower edge. The
 * tile is hidden from accessibility, so whoever places it must supply the name in words.
 */
#include "agent/screens/profile/initial_tile.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/compositing.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kTileBand = 3;
}

ui::View MVInitialTile::body(ui::Context& ctx) const {
  // The letter follows the tile, rounded to whole points: a size of 40 gives 19.2 and so 19.
  const ui::Font font = mvFont(displayFace(ctx.environment().get<appLanguage>()),
                               std::round(0.48 * size), ui::TextStyle::title3);
  // The band is a full circle masked to its lowest 3 points, so its ends follow the curve.
  return ui::Text(letter)
      .font(font)
      .foregroundStyle(MVProfileColor::onSky)
      .frame(size, size)
      .background(ui::fill(ui::Circle(), MVColor::sky))
      .overlay(
          ui::fill(ui::Circle(), MVProfileColor::tileBand)
              .modifier(ui::mask(ui::VStack(
                  {.spacing = 0},
                  {ui::Spacer(), ui::View(ui::Color::black()).frame(std::nullopt, kTileBand)})))
              .accessibilityIdentifier("tile-band"),
          ui::Alignment::bottom())
      .accessibilityHidden();
}

}  // namespace MarvaneProfile
