/*
 * Composes a card from the shared urge pieces: an icon tile beside the title and its line, padded
 * by 14, set on the raised surface and combined into one accessibility element.
 */
#include "agent/screens/urge/fact_card.hpp"

#include "agent/screens/urge/internal/fact_pieces.hpp"
#include "agent/screens/urge/internal/raised_surface.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVFactCard::body(ui::Context&) const {
  // The line is styled here because factTexts receives it as a ready view.
  const ui::View lineText = ui::Text(line)
                                .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                                .foregroundStyle(MVColor::text3);
  return internal::raisedSurface(
             ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                        {internal::factTile(systemImage, MVColor::text2, MVColor::sunk),
                         internal::factTexts(title, lineText)})
                 .padding(14))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
