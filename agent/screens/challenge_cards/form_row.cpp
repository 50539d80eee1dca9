/*
 * Builds a settings row from the inside out: caption over value, then icon and chevron on either
 * side, then the optional rule, and last the button that wraps it all. The order matters, because
 * the rule and the press style apply to the whole padded row.
 */
#include "agent/screens/challenge_cards/form_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_chevron.hpp"
#include "agent/screens/challenge_cards/internal/divider_rule.hpp"
#include "agent/screens/challenge_cards/internal/icon_tile.hpp"
#include "agent/screens/challenge_cards/sunk_press.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

// Calendar is tested first, so a name holding both words gives the calendar; an empty name gives
// the lock.
MVChallengeIcon MVFormRow::iconForSymbol(const std::string& symbol) {
  if (symbol.find("calendar") != std::string::npos) return MVChallengeIcon::calendar;
  if (symbol.find("globe") != std::string::npos) return MVChallengeIcon::globe;
  return MVChallengeIcon::lock;
}

ui::View MVFormRow::body(ui::Context&) const {
  // The unbounded width makes the texts take the room left over, which pushes the chevron to the
  // trailing edge.
  const ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                 {mvLineBox(ui::Text(label), MVLineBox::weighted(MVWeight::extraBold, 13, 18.0 / 13,
                                                                 ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(1),
                  mvLineBox(ui::Text(value), MVLineBox::weighted(MVWeight::black, 16, 22.0 / 16,
                                                                 ui::TextStyle::body))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  ui::View row =
      ui::HStack({.spacing = 12}, {internal::iconTile(icon), texts, MVChallengeChevron{}})
          .padding(ui::EdgeInsets{.top = 10, .bottom = divider ? 12.0 : 10.0})
          .frame({.minHeight = 66});
  // Laid over the finished row, the rule adds no height of its own; the 2 extra points of bottom
  // padding above make room for it.
  if (divider) row = row.overlay(internal::dividerRule(), ui::Alignment::bottom());
  return ui::Button(row, action)
      .buttonStyle(MVSunkPress{})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengeCards
