/*
 * Stacks a title over an explanatory line and draws them as one rounded, faintly filled tile that
 * is read aloud as a single element.
 */
#include "agent/kit/wide/wide_fact_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

ui::View MVWideFactTile::body(ui::Context&) const {
  // The unbounded frame comes before the background, so the fill covers the whole cell and not
  // just the text.
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
             {mvTextStyle(ui::Text(title), MVTextStyle::label).foregroundStyle(MVColor::text),
              mvTextStyle(ui::Text(line), MVTextStyle::caption)
                  .foregroundStyle(MVColor::text3)
                  .fixedSize({.horizontal = false, .vertical = true})})
      .padding(14)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::RoundedRectangle(14), MVColor::sunken.opacity(0.6)))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
