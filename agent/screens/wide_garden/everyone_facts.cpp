/*
 * Lays out two or three cards in a row: the viewer's plant when `here` is given, the goal, and the
 * seeds card at a fixed width. Each card builder only arranges its texts and hands them to
 * `factsCard`, which gives them the same surface, corner and spoken grouping. Both bars go through
 * `factsBar` and so through `everyoneFactsBarShare`, which alone guards against odd fractions.
 * Heights are settled at the end, in `body`, where the row takes its natural height and the cards
 * stretch to it.
 */
#include "agent/screens/wide_garden/everyone_facts.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using Facts = MVWideEveryoneFacts;

constexpr double kFactsCorner = 26;

// The reader supplies the width, and the fill takes its share of it: in a bar 200 wide, a fraction
// of 0.64 fills 128 points and 0 still fills 4. The height is set outside the reader, which has no
// natural height to offer. Hidden from speech, since the bar carries no words.
ui::View factsBar(double fraction, const ui::Color& color, double height) {
  const double share = everyoneFactsBarShare(fraction);
  return ui::GeometryReader([share, color](const ui::GeometryProxy& g) {
           return ui::ZStack(
               ui::Alignment::leading(),
               {ui::fill(ui::Capsule(), MVColor::sunken),
                ui::fill(ui::Capsule(), color).frame(g.size.width * share, std::nullopt)});
         })
      .frame(std::nullopt, height)
      .accessibilityHidden();
}

// Fixed vertically but not horizontally: a long text wraps to as many lines as it needs and is not
// cut when the row is short of height.
ui::View factsText(const std::string& text, MVFace face, double size, const ui::Color& color) {
  return ui::Text(text)
      .font(mvFont(face, size, ui::TextStyle::footnote))
      .foregroundStyle(color)
      .fixedSize({.horizontal = false, .vertical = true});
}

// The padded content is stretched before the surface is drawn, so the surface fills whatever
// height the row gives the card. Combining the children makes a card one spoken element.
ui::View factsCard(ui::View content, ui::EdgeInsets padding) {
  return mvWideSurface(content.padding(padding).frame({.maxWidth = ui::infinity,
                                                       .maxHeight = ui::infinity,
                                                       .alignment = ui::Alignment::leading()}),
                       kFactsCorner)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View herePicture(MVPlantStage stage) {
  const ui::RadialGradient glow{
      .stops = {{MVColor::brand.opacity(0.4), 0}, {MVColor::brand.opacity(0), 1}},
      .startRadius = 0,
      .endRadius = 60};
  // The glow is 120 wide in a frame of 112, so it spills 4 points past each side without taking
  // that room from the texts.
  return ui::ZStack(ui::Alignment::bottom(),
                    {ui::fill(ui::Ellipse(), glow).frame(120, 84).offset(0, -10),
                     MVPlant{.stage = stage, .width = 80, .pot = MVPlantPot::clay}})
      .frame(112, std::nullopt)
      .accessibilityHidden();
}

ui::View hereCard(const std::string& face, const Facts::Here& here) {
  std::vector<ui::View> texts{ui::Text(here.title)
                                  .font(mvFont(face, 21, ui::TextStyle::title3))
                                  .foregroundStyle(MVColor::text)
                                  .fixedSize({.horizontal = false, .vertical = true}),
                              factsText(here.ahead, MVFace::nunitoExtraBold, 13, MVColor::text3)};
  // The bar depends on the odds line: an `oddsShare` without `odds` draws nothing.
  if (here.odds) {
    if (here.oddsShare)
      texts.push_back(factsBar(*here.oddsShare, MVColor::leaf, 7).padding({.top = 4}));
    texts.push_back(factsText(*here.odds, MVFace::nunitoExtraBold, 12, MVColor::leafInk));
  }
  const ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4}, std::move(texts))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return factsCard(ui::HStack({.spacing = 10}, {herePicture(here.stage), column}),
                   {.top = 14, .leading = 8, .bottom = 14, .trailing = 22});
}

ui::View goalCard(const std::string& face, const Facts::Goal& goal) {
  // The spacer takes the free width, so `right`, when given, ends at the trailing edge, while
  // `left` stays at the leading edge either way.
  std::vector<ui::View> foot{factsText(goal.left, MVFace::nunitoExtraBold, 12, MVColor::leafInk),
                             ui::Spacer(0)};
  if (goal.right)
    foot.push_back(factsText(*goal.right, MVFace::nunitoExtraBold, 12, MVColor::text3)
                       .multilineTextAlignment(ui::TextAlignment::trailing));
  return factsCard(
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
          {MarvaneGarden::MVGardenEyebrow{.text = goal.eyebrow, .color = MVColor::text3},
           ui::Text(goal.title)
               .font(mvFont(face, 20, ui::TextStyle::title3))
               .foregroundStyle(MVColor::text)
               .fixedSize({.horizontal = false, .vertical = true})
               .accessibilityAddTraits(ui::AccessibilityTrait::header),
           factsBar(goal.progress, MVColor::leaf, 10).padding({.top = 8}),
           ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10}, std::move(foot))
               .padding({.top = 2})}),
      {.top = 16, .leading = 22, .bottom = 16, .trailing = 22});
}

ui::View seedsCard(const Facts& facts) {
  return factsCard(
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
          {ui::HStack(
               {.spacing = 10},
               {ui::View(MVPlant{.stage = MVPlantStage::seed, .width = 44, .pot = MVPlantPot::clay})
                    .accessibilityHidden(),
                factsText(facts.seeds, MVFace::nunitoExtraBold, 13, MVColor::text2)}),
           factsText(facts.foot, MVFace::nunitoExtraBold, 11, MVColor::text3)}),
      {.top = 14, .leading = 18, .bottom = 14, .trailing = 18});
}

// Cards with this frame divide the width left by the seeds card. In a row 1000 wide, two of them
// share 1000 − 250 − 2 × 16 = 718, so 359 each; without the `here` card, the goal gets 734.
ui::View sharedWidth(ui::View card) {
  return card.frame({.maxWidth = ui::infinity,
                     .minHeight = MVWideEveryoneFactsMetrics::minHeight,
                     .maxHeight = ui::infinity});
}

}  // namespace

double everyoneFactsBarShare(double fraction) {
  // Written as a negated comparison because any comparison with NaN is false: NaN fails `> 0.02`
  // and lands on the sliver, as do 0 and negative values. With `fraction <= 0.02`, NaN would pass
  // through and become a frame width.
  if (!(fraction > 0.02)) return 0.02;
  return fraction > 1 ? 1 : fraction;
}

ui::View MVWideEveryoneFacts::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> cards;
  if (here) cards.push_back(sharedWidth(hereCard(face, *here)));
  cards.push_back(sharedWidth(goalCard(face, goal)));
  // Equal minimum and maximum pin the width, so this card neither grows nor gives way when the
  // others need room.
  cards.push_back(seedsCard(*this).frame({.minWidth = MVWideEveryoneFactsMetrics::sideWidth,
                                          .maxWidth = MVWideEveryoneFactsMetrics::sideWidth,
                                          .minHeight = MVWideEveryoneFactsMetrics::minHeight,
                                          .maxHeight = ui::infinity}));
  // The row takes its ideal height, that of the tallest card, and not the height offered. The
  // cards' unlimited maximum height then stretches the shorter ones to match.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 16}, std::move(cards))
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneWideGarden
