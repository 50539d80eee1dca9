/*
 * Lays out a symbol and a text as one tinted capsule, with the tone choosing the colour pair and
 * the minimum height letting the chip grow with larger text.
 */
#include "agent/kit/chat/relation_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {
constexpr double kRelationChipMinHeight = 26;
}  // namespace

ui::View MVRelationChip::body(ui::Context&) const {
  // Whatever is not brand takes the leaf colours, so a tone added to the enum would show as leaf
  // until handled here.
  const bool brand = tone == Tone::brand;
  return ui::HStack({.spacing = 5},
                    {ui::Symbol(systemImage)
                         .font(mvSystemFont(12, ui::FontWeight::bold))
                         .accessibilityHidden(),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                         .lineLimit(1)})
      .foregroundStyle(brand ? MVColor::ink : MVColor::leafInk)
      .padding(ui::EdgeInsets{0, 9, 0, 11})
      .frame({.minHeight = kRelationChipMinHeight})
      .background(ui::fill(ui::Capsule(), brand ? MVColor::brandTint : MVColor::leafTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
