/*
 * Draws one pot's card and applies two motions to it, both driven by values the caller holds:
 * `grow` moves the plant and words inside, `planted` brings in the whole card, and the ribbon chip
 * depends on both. MVPotMotion turns these values into numbers and the helpers here apply them.
 * Body builds the face, wraps it in a button or lays it on a still card, sets what is read out,
 * and applies the arrival last so that everything moves together.
 */
#include "agent/screens/garden/garden_pot.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/screens/garden/internal/pot_card.hpp"
#include "agent/screens/garden/pot_motion.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kPotPlantWidth = 70;
constexpr double kPotWordsRise = 6;
constexpr double kPotChipInset = 8;
const ui::UnitPoint kPotStampAnchor{0.2, 0.5};

ui::View potPlant(const MVGardenPot& pot, const MVPotMotion::Growth& g) {
  std::vector<ui::View> layers;
  if (g.showsSeed) {
    layers.push_back(
        ui::View(
            MVPlant{.stage = MVPlantStage::seed, .width = kPotPlantWidth, .pot = MVPlantPot::clay})
            .opacity(g.seedFade));
  }
  // Drawn over the seed, so the two can cross-fade while both are shown. Stretching from the
  // bottom keeps the pot standing on the line they share.
  layers.push_back(
      ui::View(MVPlant{.stage = pot.stage, .width = kPotPlantWidth, .pot = MVPlantPot::clay})
          .scaleEffect(g.stretchX, g.stretchY, ui::UnitPoint::bottom())
          .opacity(g.plantFade));
  return ui::ZStack(ui::Alignment::bottom(), std::move(layers));
}

// `show` fades the words in as they rise: at 0 they are clear and 6 points low, at 0.5 half clear
// and 3 points low, at 1 in place.
ui::View potWords(ui::Context& ctx, const MVGardenPot& pot, double show) {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  return ui::VStack({.spacing = 6},
                    {ui::Text(pot.days)
                         .font(mvFont(face, 17, ui::TextStyle::headline))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .modifier(ui::minimumScaleFactor(0.7)),
                     ui::Text(pot.sub)
                         .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::text3)
                         .multilineTextAlignment(ui::TextAlignment::center)})
      .opacity(show)
      .offset(0, (1 - show) * kPotWordsRise);
}

// Reads both the ribbon and its text unchecked, so potFace calls it only when both are set. Scale
// and tilt share one anchor, a fifth of the way in and half way down, so the chip grows and turns
// about the same point.
ui::View potChip(const MVGardenPot& pot) {
  const auto s = MVPotMotion::potStamp(pot.planted, pot.grow);
  return ui::View(MVPotRibbonChip{.ribbon = *pot.ribbon, .text = *pot.ribbonText})
      .scaleEffect(s.scale, s.scale, kPotStampAnchor)
      .rotationEffect(s.tilt, kPotStampAnchor)
      .opacity(s.opacity)
      .offset(kPotChipInset, kPotChipInset);
}

ui::View potFace(ui::Context& ctx, const MVGardenPot& pot) {
  const auto g = MVPotMotion::growth(pot.grow);
  ui::View face = internal::potCardContent(
      ui::VStack({.spacing = 6}, {potPlant(pot, g), potWords(ctx, pot, g.textShow)}));
  if (pot.ribbon && pot.ribbonText) face = face.overlay(potChip(pot), ui::Alignment::topLeading());
  return face.contentShape(ui::RoundedRectangle(internal::kPotCardRadius));
}

struct PotEdge {
  ui::Color lip, border;
};

// The order decides: a growing pot with a new ribbon takes the brand colours. A new ribbon colours
// the edge even when it has no text and so no chip, while an absent ribbon matches nothing and
// falls through to the line colour.
PotEdge potEdge(const MVGardenPot& pot) {
  if (pot.growing) return {MVPalette::brandLip, MVPalette::brand};
  if (pot.ribbon == MVPotRibbon::new_) return {MVPalette::leafDeep, MVPalette::leaf};
  return {MVColor::line, MVColor::line};
}

}  // namespace

ui::View MVGardenPot::body(ui::Context& ctx) const {
  const PotEdge edge = potEdge(*this);
  ui::View card = potFace(ctx, *this);
  if (action) {
    card = ui::Button(card, action)
               .buttonStyle(LipPress{.face = MVColor::surface,
                                     .lip = edge.lip,
                                     .radius = internal::kPotCardRadius,
                                     .border = edge.border,
                                     .depth = internal::kPotCardDepth,
                                     .ticks = true});
  } else {
    // Without the button style there is nothing to draw the surface, so the still card gets its
    // shape here, with the same edge colours.
    card = card.background(internal::potCardShape(edge.lip, edge.border));
  }
  // Set after the two branches meet, so it covers both kinds of card. The days, the line under
  // them and the chip are not read, which leaves `description` to say it all.
  card = card.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
             .accessibilityLabel(description);
  // Tied to the same condition as the button itself, so a still card is not announced as something
  // to press.
  if (action) {
    card = card.accessibilityHint(clickLabel.value_or(""))
               .accessibilityAddTraits(ui::AccessibilityTrait::button);
  }
  const auto a = MVPotMotion::arrival(planted);
  return card.scaleEffect(a.scale, a.scale).opacity(a.opacity);
}

}  // namespace MarvaneGarden
