/*
 * Builds a pressable card from three columns: an art tile, the title over a line of detail, and a
 * coin. The body joins them into one label, wraps it in a button and replaces the speech of its
 * children with a single spoken label. When a placement callback is set, the coin's frame goes out
 * through it, measured in the coin toss's named coordinate space, so a view around the card has to
 * declare that space.
 */
#include "agent/screens/garden/collect_card.hpp"

#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/screens/garden/coin_toss.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// Shared by the chest and the glyph tiles, so the words start at the same place whichever art is
// chosen.
constexpr double kCollectArtBox = 44;

// A glyph on a raised tile: the badge, the plant stage and the gift.
ui::View collectGlyphTile(MVChallengeIcon icon, const ui::Color& ink, const ui::Color& face,
                          const ui::Color& lip) {
  return ui::View(MVChallengeGlyph{.icon = icon, .size = 24, .stroke = 2.5, .color = ink})
      .frame(kCollectArtBox, kCollectArtBox)
      .background(LipShape{.shape = ui::RoundedRectangle(14),
                           .face = face,
                           .lip = lip,
                           .borderWidth = 2,
                           .depth = 3,
                           .pressed = false});
}

ui::View collectArt(MVCollectCard::Art art) {
  using Art = MVCollectCard::Art;
  switch (art) {
    case Art::chest:
      return ui::View(MVChest{.size = 40}).frame(kCollectArtBox, kCollectArtBox);
    case Art::badge:
      return collectGlyphTile(MVChallengeIcon::medal, MVColor::onBrand, MVPalette::brand,
                              MVPalette::ink);
    case Art::stage:
      return collectGlyphTile(MVChallengeIcon::sprout, MVPalette::text, MVPalette::leaf,
                              MVPalette::leafInk);
    case Art::gift:
      // The gift uses the final return, which also catches a value outside the enum, so each path
      // yields a view.
      break;
  }
  return collectGlyphTile(MVChallengeIcon::gift, MVColor::onBrand, MVPalette::brand,
                          MVPalette::ink);
}

ui::View collectCoin(const MVCollectCard& card) {
  ui::View coin = MVCoin{.size = 28};
  // Without a callback the coin is drawn alone, so no geometry is observed and no empty function
  // gets called.
  if (!card.onCoinPlaced) return coin;
  // The closure takes its own copy of the callback, because the card is only borrowed here and a
  // report may come after this call.
  return coin.modifier(ui::onGeometryChange<ui::Rect>(
      [](const ui::GeometryProxy& g) { return g.frame(MVCoinToss::spaceName); },
      [report = card.onCoinPlaced](const ui::Rect& r) { report(r); }));
}

// Takes the width that the art and the coin leave over, which pushes the coin to the trailing
// edge.
ui::View collectWords(const MVCollectCard& card) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                    {ui::Text(card.title)
                         .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(2)
                         .modifier(ui::minimumScaleFactor(0.82)),
                     ui::Text(card.line)
                         .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::sunInk)})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

std::string MVCollectCard::spokenLabel() const {
  // Only an unset description falls back to the two texts; one that is set but empty is used as it
  // is.
  return description ? *description : title + ", " + line;
}

ui::View MVCollectCard::body(ui::Context&) const {
  // The art needs 10 + 44 + 10 = 64 points of height, so the minimum of 68 decides until the words
  // grow taller.
  const ui::View label = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                    {collectArt(art), collectWords(*this), collectCoin(*this)})
                             .padding({.top = 10, .leading = 14, .bottom = 10, .trailing = 14})
                             .frame({.minHeight = 68});
  // Calling an empty std::function throws, so a missing action becomes one that does nothing.
  return ui::Button(
             label, action ? action : [] {})
      .buttonStyle(LipPress{.face = MVColor::sunTint,
                            .lip = MVPalette::sunLip,
                            .radius = 20,
                            .border = MVPalette::sunLip,
                            .depth = 4,
                            .ticks = false})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spokenLabel())
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneGarden
