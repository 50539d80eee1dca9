/*
 * Stacks the caller's stage, a centred text block and the caller's lower view over a soft glow.
 * The text block is chosen from what is known so far: each text that is still awaited is replaced
 * by a skeleton bar in a slot of fixed height.
 */
#include "agent/screens/wide_garden/wide_profile_hero.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

// The inner frame sizes the visible bar, rounded to a capsule, and the outer one reserves the slot
// around it: the name's bar is 22 points high in a slot of 38.
ui::View profileBar(double width, double height, double slot) {
  return ui::fill(ui::RoundedRectangle(height / 2), skeletonFill(MVLayout::wide))
      .frame(width, height)
      .frame(std::nullopt, slot)
      .accessibilityHidden();
}

std::vector<ui::View> profileTexts(const std::string& face, const MVWideProfileHero& p) {
  std::vector<ui::View> texts;
  if (p.name)
    texts.push_back(
        ui::Text(*p.name)
            .font(mvFont(face, MVWideProfileHeroMetrics::nameSize, ui::TextStyle::largeTitle))
            .foregroundStyle(MVColor::text)
            .lineLimit(2)
            .multilineTextAlignment(ui::TextAlignment::center)
            .accessibilityAddTraits(ui::AccessibilityTrait::header));
  else
    texts.push_back(profileBar(180, 22, 38));
  // With no date line there are two outcomes. While the name is missing or the line is loading, a
  // bar holds its place; once the name is there and nothing is loading, no row is added and the
  // block closes up.
  if (p.since)
    texts.push_back(ui::Text(*p.since)
                        .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::text3)
                        .multilineTextAlignment(ui::TextAlignment::center)
                        .fixedSize({.horizontal = false, .vertical = true}));
  else if (!p.name || p.sinceLoading)
    texts.push_back(profileBar(150, 12, 20));
  return texts;
}

}  // namespace

ui::View MVWideProfileHero::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
  // The outer stop has zero opacity, so the glow fades out instead of ending at a visible edge.
  const ui::EllipticalGradient glow{
      .stops = {{MVColor::brand.opacity(dark ? 0.15 : 0.2), 0}, {MVColor::brand.opacity(0), 1}}};
  // As a background, the 560 by 300 glow doesn't affect the hero's size. It is raised by 40
  // points, and takes no clicks.
  return ui::VStack({.spacing = 0}, {stage,
                                     ui::VStack({.spacing = 2}, profileTexts(face, *this))
                                         .padding({.top = 14, .leading = 16, .trailing = 16}),
                                     below.padding({.top = 10})})
      .frame({.maxWidth = ui::infinity})
      .padding({.top = 4})
      .background(ui::fill(ui::Rectangle(), glow)
                      .frame(560, 300)
                      .offset(0, -40)
                      .allowsHitTesting(false)
                      .accessibilityHidden(),
                  ui::Alignment::top());
}

}  // namespace MarvaneWideGarden
