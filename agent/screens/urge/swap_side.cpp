/*
 * Lays a flame tile and a two-line text column side by side, then paints the whole as one rounded
 * panel. `after` chooses only the fill and border colours, so it has no part in the layout. The
 * fill and the border are built from the same shape value, which keeps their corners in step.
 */
#include "agent/screens/urge/swap_side.hpp"

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kSwapTileSide = 40;
constexpr double kSwapTileRadius = 12;
constexpr double kSwapRadius = 18;

}  // namespace

ui::View MVSwapSide::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  const ui::Shape shape = ui::RoundedRectangle(kSwapRadius);
  const ui::View tile =
      ui::View(MVStageFlame{.stage = stage, .size = 26})
          .frame(kSwapTileSide, kSwapTileSide)
          .background(ui::fill(ui::RoundedRectangle(kSwapTileRadius), MVColor::surface));
  // The infinite maxWidth makes the column take the width left beside the tile. A long `big` may
  // shrink to 0.7 of its size, from 19 to about 13.3 points.
  const ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::Text(big)
                      .font(mvFont(display, 19, ui::TextStyle::title3))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.7)),
                  ui::Text(small)
                      .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(2)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // The open maxHeight lets the panel fill the height its row gives it. It stands before the
  // background and overlay because they take the size of what they wrap.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10}, {tile, texts})
      .padding({.top = 10, .leading = 12, .bottom = 10, .trailing = 12})
      .frame({.maxHeight = ui::infinity})
      .background(ui::fill(shape, after ? MVColor::brandWash : MVColor::sunk)
                      .accessibilityIdentifier("swap.face"))
      .overlay(ui::strokeBorder(shape, after ? MVPalette::brand300 : ui::Color::clear(), 2)
                   .accessibilityIdentifier("swap.border"))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
