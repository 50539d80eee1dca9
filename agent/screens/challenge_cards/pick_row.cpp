/*
 * Lays out an icon tile, a title and the caller's trail as the label of one button, which takes
 * its pressed look from MVSunkPress.
 */
#include "agent/screens/challenge_cards/pick_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/internal/icon_tile.hpp"
#include "agent/screens/challenge_cards/sunk_press.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVPickRow::body(ui::Context&) const {
  // The title's unlimited width pushes trail to the far end, and its fixed vertical size lets it
  // wrap to full height; 56 is only a minimum, so the row grows with it.
  const ui::View row =
      ui::HStack({.spacing = 12},
                 {internal::iconTile(icon),
                  mvLineBox(ui::Text(title), MVLineBox::weighted(MVWeight::black, 16, std::nullopt,
                                                                 ui::TextStyle::body))
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  trail})
          .padding(ui::Edges::vertical(), 6)
          .frame({.minHeight = 56});
  return ui::Button(row, action)
      .buttonStyle(MVSunkPress{})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
