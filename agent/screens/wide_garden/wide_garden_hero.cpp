/*
 * Builds a card of fixed height from two halves set side by side on a common bottom line: a text
 * block and the caller's picture. The body picks the display face for the app language and passes
 * it down through the text block to the big figure, the only text here that uses it. The hill, the
 * surface colour, the clipping and the border are then wrapped around that row, and their order
 * decides what covers what.
 */
#include "agent/screens/wide_garden/wide_garden_hero.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/moments/stage_up_stage.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using HeroMetrics = MVWideGardenMetrics;

// Both texts are fixed at their full size, so a narrow card can't truncate them. The fit test
// looks at width alone: the unit sits beside the total on a shared baseline, or else goes below
// it.
ui::View heroFigure(const std::string& face, const MVWideGardenHero& h) {
  const auto total = [&] {
    return ui::Text(h.total)
        .font(mvFont(face, 76, ui::TextStyle::largeTitle))
        .foregroundStyle(MVColor::text)
        .lineLimit(1)
        .fixedSize();
  };
  const auto unit = [&] {
    return ui::Text(h.unit)
        .font(mvFont(face, 22, ui::TextStyle::title3))
        .foregroundStyle(MVColor::text2)
        .lineLimit(1)
        .fixedSize();
  };
  return ui::ViewThatFits(
      {ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 10},
                  {total(), unit()}),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                  {total(), unit()})},
      {.horizontal = true, .vertical = false});
}

// The block is one accessibility element that speaks the description in place of its separate
// texts. Its higher layout priority gives it width before the picture.
ui::View heroTexts(const std::string& face, const MVWideGardenHero& h) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    {MarvaneGarden::MVGardenEyebrow{.text = h.eyebrow, .color = MVColor::leafInk},
                     heroFigure(face, h),
                     ui::Text(h.line)
                         .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::text3)
                         .fixedSize({.horizontal = false, .vertical = true})})
      .padding({.top = 26, .leading = 32})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .accessibilityElement()
      .accessibilityLabel(h.description)
      .layoutPriority(1);
}

}  // namespace

// Each later background lies behind the earlier one, so the hill covers the surface colour. The
// border comes after the clip, to follow the rounded edge uncut, and lets clicks through.
ui::View MVWideGardenHero::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  const ui::Shape card = ui::RoundedRectangle(HeroMetrics::cornerRadius);
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 16},
                    {heroTexts(face, *this), stage.padding({.bottom = 12, .trailing = 32})})
      .frame(std::nullopt, HeroMetrics::heroHeight)
      .background(ui::View(MVHill{})
                      .frame(std::nullopt, 92)
                      .accessibilityIdentifier("wide.hero.hill")
                      .opacity(dark ? 0.4 : 1)
                      .accessibilityHidden(),
                  ui::Alignment::bottom())
      .background(ui::fill(ui::Rectangle(), MVColor::surface))
      .clipShape(card)
      .overlay(ui::strokeBorder(card, MVColor::hairline, 1).allowsHitTesting(false));
}

}  // namespace MarvaneWideGarden
