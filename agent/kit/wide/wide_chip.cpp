/*
 * Draws a small tag with an icon and flows several of them over centred lines. The chip takes its
 * icon's ink and tint from one hue, and the row hands its chips to the flow layout made by
 * MVWideChipFlow.
 */
#include "agent/kit/wide/wide_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVWideChip::body(ui::Context&) const {
  ui::View square = ui::Symbol(systemImage)
                        .font(mvSystemFont(13, ui::FontWeight::bold))
                        .foregroundStyle(hueInk(hue))
                        .frame(26, 26)
                        .background(ui::fill(ui::RoundedRectangle(8), hueTint(hue)))
                        .accessibilityHidden();
  ui::View text = ui::Text(label)
                      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::callout))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1);
  // The icon square is 26 points high in a chip of 38, which leaves 6 above and below it, the same
  // as the leading padding.
  return ui::HStack({.spacing = 8}, {square, text})
      .padding({.leading = 6, .trailing = 12})
      .frame(std::nullopt, 38)
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::surface))
      .overlay(ui::strokeBorder(ui::RoundedRectangle(12), MVColor::hairline, 1.5))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// One value sets the gaps within a line and between lines, so wrapped chips stay evenly spaced.
MVFlowLayout MVWideChipFlow(double spacing) {
  return MVFlowLayout({.spacing = spacing,
                       .lineSpacing = spacing,
                       .width = MVFlowOptions::Width::widestRow,
                       .lineAlignment = MVFlowOptions::Line::centred});
}

// The chips remain separate elements inside a container that carries the label.
ui::View MVWideChipRow::body(ui::Context&) const {
  return ui::LayoutView(MVWideChipFlow(8), chips)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneDesign
