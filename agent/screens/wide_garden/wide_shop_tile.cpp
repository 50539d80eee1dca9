/*
 * Builds the picture, name and caption as one label and hands it to `widePressable` together with
 * the hover state, the action and the spoken description. Hovering changes only the picture, in
 * its border and its lift, so the words under it stay still.
 */
#include "agent/screens/wide_garden/wide_shop_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/wide_garden/internal/wide_press.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

constexpr double kShopTileCorner = 18;

ui::View shopTileBorder(const MVWideShopTile& t, bool hovering) {
  const ui::Shape shape = ui::RoundedRectangle(kShopTileCorner);
  // Being chosen is tested first, so hovering never replaces the 2-point violet border with the
  // thin one.
  if (t.selected) return ui::strokeBorder(shape, MVColor::brand, 2);
  return ui::strokeBorder(shape, hovering ? MVColor::line : MVColor::hairline, 1);
}

ui::View shopTilePicture(const MVWideShopTile& t, bool hovering) {
  const ui::Shape shape = ui::RoundedRectangle(kShopTileCorner);
  // The filled square sets the size and the art is only an overlay, so art of any proportions
  // leaves the tile's layout alone. Dimming applies to the art and not to the fill or the border.
  // The offset comes last, lifting all of it without moving the name.
  return ui::fill(shape, t.selected ? MVColor::wash : MVColor::surface)
      .modifier(ui::aspectRatio(1, ui::ContentMode::fit))
      .overlay(t.art.opacity(t.dim ? 0.45 : 1))
      .clipShape(shape)
      .overlay(shopTileBorder(t, hovering))
      .offset(0, hovering ? -2 : 0);
}

}  // namespace

ui::View MVWideShopTile::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kShopTileHovering{"hovering"};
  const auto hovering = ctx.state(kShopTileHovering, false);
  // The caption's fixed height of 16 keeps tiles equally tall whatever caption they carry. The
  // rectangular content shape makes the gaps between picture and texts clickable too.
  const ui::View content =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 5},
                 {shopTilePicture(*this, hovering.get()),
                  ui::Text(name)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .padding({.leading = 4, .trailing = 4}),
                  ui::View(MarvaneGarden::MVMirrorCaptionLabel{.caption = caption})
                      .frame(std::nullopt, 16)
                      .padding({.leading = 4, .trailing = 4})})
          .contentShape(ui::Rectangle());
  return internal::widePressable(ctx, hovering,
                                 {.label = content,
                                  .action = action,
                                  .description = description,
                                  .selected = selected,
                                  .hover = hover});
}

}  // namespace MarvaneWideGarden
