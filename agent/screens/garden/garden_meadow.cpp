#include "agent/screens/garden/garden_meadow.hpp"

#include <cmath>
#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/internal/meadow_card.hpp"
#include "agent/screens/garden/meadow_frame.hpp"
#include "agent/screens/garden/meadow_you_tag.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;
namespace A = MVMeadowArt;

ui::View meadowLandscape(const MVGardenMeadow& meadow, double width, bool dark,
                         const std::shared_ptr<A::Pictures>& pictures) {
  // The plants are shared, not copied, by every frame's drawing.
  auto plants = std::make_shared<const std::vector<MVMeadowPlant>>(meadow.plants);
  const double dim = dark ? 0.4 : 1;
  return ui::Canvas(
             [plants, time = meadow.time, dim, pictures](ui::GraphicsContext& g, ui::Size size) {
               const auto landscape = [&](ui::GraphicsContext& c) {
                 A::drawHills(c, size, dim);
                 A::drawPlants(c, size.width, *plants, time, *pictures);
               };
               // Once the picture is final its pixels are kept: a still frame stamps no plant.
               // The kept layer starts from the card's own opaque fill, a point past its top
               // and sides, so that the hills blend onto it as they do onto the card and the
               // layer lands on the card as it is (its bottom edge is the card's).
               if (time && !std::isnan(*time) && *time < A::finalFrom(plants->size())) {
                 landscape(g);
                 return;
               }
               g.drawLayer(ui::GraphicsContext::KeepsPixels::yes, [&](ui::GraphicsContext& c) {
                 ui::Path card;
                 card.addRect({-1, -1, size.width + 2, size.height + 1});
                 c.fill(card, MVGardenColor::gardenCardFill);
                 landscape(c);
               });
             })
      .frame(width, A::kLandscapeHeight * width / A::kDesignWidth)
      .offset(0, A::kLandscapeTop)
      .accessibilityHidden();
}

ui::View meadowTag(const MVGardenMeadow& meadow, const A::TagPlace& place) {
  // A frame of no size centred on the place holds the tag's centre there. The place is in the
  // landscape's coordinates, which a right-to-left layout does not mirror, so the tag is
  // placed left to right too.
  return ui::View(MVMeadowYouTag{.label = meadow.youLabel})
      .frame(0, 0)
      .offset(place.centre.x, place.centre.y - place.lift)
      .opacity(place.opacity)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
}

ui::View meadowHeader(ui::Context& ctx, const MVGardenMeadow& meadow) {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {MVGardenEyebrow{.text = meadow.eyebrow, .color = MVColor::leafInk},
              ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                         {ui::Text(meadow.total)
                              .font(mvFont(face, 48, ui::TextStyle::largeTitle))
                              .foregroundStyle(MVColor::text)
                              .lineLimit(1)
                              .modifier(ui::minimumScaleFactor(0.6)),
                          ui::Text(meadow.unit)
                              .font(mvFont(face, 19, ui::TextStyle::title3))
                              .foregroundStyle(MVColor::text)}),
              ui::Text(meadow.line)
                  .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text3)})
      .padding({.top = 14, .leading = 16, .trailing = 16});
}

}  // namespace

ui::View MVGardenMeadow::body(ui::Context& ctx) const {
  // The stage pictures live as long as the meadow does, so that the renderer keeps their pixels
  // from frame to frame.
  static constexpr ui::StateKey<std::shared_ptr<A::Pictures>> kMeadowPictures{"pictures"};
  const auto pictures = ctx.state(kMeadowPictures, std::make_shared<A::Pictures>()).get();
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  const ui::View header = meadowHeader(ctx, *this);
  ui::View scene =
      ui::GeometryReader([meadow = *this, header, dark, pictures](const ui::GeometryProxy& g) {
        const double w = g.size.width;
        std::vector<ui::View> layers{meadowLandscape(meadow, w, dark, pictures)};
        if (auto place = A::tagPlace(meadow.plants, meadow.youIndex, w, meadow.time)) {
          layers.push_back(meadowTag(meadow, *place));
        }
        layers.push_back(header);
        return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::topLeading()});
      });
  return internal::meadowCard(ui::LayoutView(MVMeadowFrame{}, {std::move(scene)}), description);
}

}  // namespace MarvaneGarden
