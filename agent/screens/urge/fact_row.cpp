/*
 * Turns the hue into an ink and a tint for the shared symbol tile, then sets the tile beside the
 * shared texts, handing them a line it has already styled.
 */
#include "agent/screens/urge/fact_row.hpp"

#include "agent/screens/urge/internal/fact_pieces.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVFactRow::body(ui::Context&) const {
  const MVIconTile::Colors colours = MVIconTile::colors(hue);
  const ui::View lineText = ui::Text(line)
                                .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                                .foregroundStyle(MVColor::text2);
  // The outer combine makes tile, title and line a single stop for assistive technologies.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                    {internal::factTile(systemImage, colours.ink, colours.tint),
                     internal::factTexts(title, lineText)})
      .padding(ui::Edges::vertical(), 8)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
