/*
 * Builds one tab for each place and gives it its index both as identity and as the number its
 * click reports. The choice belongs to the caller and comes in through `selected`, while hovering
 * is state of each tab. `ShopPlaceLook` joins the two, and the title colour and the fill are
 * derived from it.
 */
#include "agent/screens/wide_garden/wide_shop_places.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/wide_garden/internal/wide_press.hpp"
#include "agent/screens/wide_garden/wide_shop_stage.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

constexpr double kShopPlaceCorner = 16;

// What a tab's looks follow: chosen looks win over the pointer's.
struct ShopPlaceLook {
  bool chosen = false;
  bool hovering = false;
};

ui::View shopPlaceThumb(ui::View thumb, const MVWideShopPlace& place, bool chosen) {
  const double side = MVWideShopMetrics::thumbSide;
  // Order matters here: the opacity comes before the background, so an empty place fades only its
  // art and not the disc behind it. The ring is laid on after the clip, which therefore can't cut
  // it.
  return thumb.opacity(place.empty ? 0.35 : 1)
      .frame(side, side)
      .background(ui::fill(ui::Circle(), MVColor::surface))
      .clipShape(ui::Circle())
      .overlay(
          ui::strokeBorder(ui::Circle(), chosen ? MVColor::brand : MVColor::line, chosen ? 2 : 1));
}

const ui::Color& shopPlaceTitleColor(ShopPlaceLook look) {
  if (look.chosen) return MVColor::ink;
  return look.hovering ? MVColor::text : MVColor::text3;
}

ui::Color shopPlaceFill(ShopPlaceLook look) {
  if (look.chosen) return MVColor::wash;
  return look.hovering ? MVColor::sunken.opacity(0.7) : ui::Color::clear();
}

// One tab; its pointer state lives with its index in the row.
struct ShopPlaceTab {
  MVWideShopPlace place;
  bool chosen = false;
  std::function<void()> action;
  ui::View thumb;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShopPlaceHovering{"hovering"};
    // The same state handle is read here for the looks and passed to `widePressable` below, so
    // both work from one value.
    const auto hovering = ctx.state(kShopPlaceHovering, false);
    const ShopPlaceLook look{.chosen = chosen, .hovering = hovering.get()};
    const ui::Shape shape = ui::RoundedRectangle(kShopPlaceCorner);
    // The endless width makes the tabs share the row equally: four tabs in 418 points lose 18 to
    // spacing and get 100 each. It has to come before the fill and the border, which would
    // otherwise hug the text. The content shape keeps the whole tab clickable even when its fill
    // is clear.
    const ui::View label =
        ui::VStack({.spacing = 6},
                   {shopPlaceThumb(thumb, place, chosen),
                    ui::Text(place.title)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::subheadline))
                        .foregroundStyle(shopPlaceTitleColor(look))
                        .lineLimit(1)
                        .modifier(ui::minimumScaleFactor(0.8))})
            .padding({.top = 8, .leading = 4, .bottom = 9, .trailing = 4})
            .frame({.maxWidth = ui::infinity})
            .background(ui::fill(shape, shopPlaceFill(look)))
            .overlay(ui::strokeBorder(shape,
                                      chosen ? MVColor::brand.opacity(0.5) : ui::Color::clear(), 1))
            .contentShape(shape);
    return internal::widePressable(
               ctx, hovering,
               {.label = label, .action = action, .description = place.title, .selected = chosen})
        .accessibilityValue(place.wearing);
  }
};

}  // namespace

ui::View MVWideShopPlaces::body(ui::Context&) const {
  std::vector<ui::View> tabs;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // `selected` is an int that may be -1, so the index is made an int too; a negative choice then
    // simply matches no tab.
    const int index = static_cast<int>(i);
    // Without a `thumb` callback the tab gets an empty view, and its disc and ring are still drawn
    // at full size.
    tabs.push_back(ui::View(ShopPlaceTab{.place = places[i],
                                         .chosen = index == selected,
                                         .action =
                                             [a = action, index] {
                                               // Calling an empty `std::function` throws, so a row
                                               // without an action has to ignore the click.
                                               if (a) a(index);
                                             },
                                         .thumb = thumb ? thumb(index) : ui::EmptyView()})
                       .id(index));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(tabs));
}

}  // namespace MarvaneWideGarden
