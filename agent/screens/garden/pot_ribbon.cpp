/*
 * Builds the ribbon chip: body takes fill, content colour and leading inset from ribbonLook, sets
 * the words in a row (after a crown for the best), then pads the row, fixes its height and lays
 * the capsule behind. The background comes last, so the capsule covers the padded 22-point frame
 * and not just the words.
 */
#include "agent/screens/garden/pot_ribbon.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kRibbonChipHeight = 22;
constexpr double kRibbonChipTrailing = 10;

struct RibbonLook {
  ui::Color fill;
  ui::Color content;
  double leading;
};

RibbonLook ribbonLook(MVPotRibbon ribbon) {
  switch (ribbon) {
    case MVPotRibbon::best:
      return {MVPalette::sun, MVPalette::text, 8};
    case MVPotRibbon::new_:
      return {MVPalette::leafDeep, ui::Color::white(), 10};
    // now leaves the switch for the brand look below, which also serves a value outside the enum.
    case MVPotRibbon::now:
      break;
  }
  return {MVPalette::brand, MVColor::onBrand, 10};
}

// Hidden from accessibility, so the best ribbon is read by its words alone.
ui::View ribbonCrown(const ui::Color& content) {
  return ui::Symbol("crown.fill")
      .font(mvSystemFont(12, ui::FontWeight::bold))
      .foregroundStyle(content)
      .accessibilityHidden();
}

}  // namespace

ui::View MVPotRibbonChip::body(ui::Context&) const {
  const RibbonLook look = ribbonLook(ribbon);
  std::vector<ui::View> pieces;
  if (ribbon == MVPotRibbon::best) pieces.push_back(ribbonCrown(look.content));
  pieces.push_back(ui::Text(text)
                       .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
                       .foregroundStyle(look.content)
                       .lineLimit(1)
                       .fixedSize());
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 5}, pieces)
      .padding({.leading = look.leading, .trailing = kRibbonChipTrailing})
      .frame(std::nullopt, kRibbonChipHeight)
      .background(ui::fill(ui::Capsule(), look.fill));
}

}  // namespace MarvaneGarden
