/*
 * Assembles a card from an icon, a title and an optional line, lays a count badge over its top
 * trailing corner and makes the whole a button. The count drives both the badge and the spoken
 * value, but the two are worked out separately.
 */
#include "agent/screens/chat/room_tile.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/badges.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {

ui::View MVRoomTile::body(ui::Context&) const {
  using namespace MarvaneDesign;
  std::vector<ui::View> stack{ui::View(MVIconTile{.systemName = systemImage,
                                                  .hue = MVIconTile::Hue::brand,
                                                  .look = MVIconTile::Look::tint}),
                              mvTextStyle(ui::Text(title), MVTextStyle::caption)
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(1)
                                  .modifier(ui::minimumScaleFactor(0.8))};
  if (line) {
    stack.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, 12, ui::TextStyle::caption2))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1)
                        .modifier(ui::minimumScaleFactor(0.8)));
  }
  // Stays an empty view for a count of zero or less, so the overlay below needs no condition.
  ui::View badge;
  if (count >= 1) {
    // The pill counts in an int; a larger count shows as the pill's most ("99+") all the same.
    const int shown =
        static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    // Hidden because the count is already spoken as the button's value.
    badge = ui::View(MVCountPill{.count = shown}).padding(8).accessibilityHidden();
  }
  const ui::View card = ui::View(MVCard{.look = MVCard::Look::standard,
                                        .radius = 14,
                                        .padding = 12,
                                        .content = ui::VStack({.spacing = 6}, std::move(stack))
                                                       .frame({.maxWidth = ui::infinity})})
                            .overlay(badge, ui::Alignment::topTrailing());
  // Copied for the handler, which then does not depend on this struct.
  const auto act = action;
  // Unlike the badge, this speaks the exact number. Count 2 with line "2 new" gives "2", count 0
  // with "4 rules" gives "4 rules", and with neither the value is empty.
  const std::string value = count >= 1 ? std::to_string(count) : line.value_or(std::string());
  // The children are ignored and the label and value set by hand; otherwise the title and line
  // would be read from the card as well.
  return ui::Button(card,
                    [act] {
                      if (act) act();
                    })
      .buttonStyle(MVRowButtonStyle{.ticks = true})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(title)
      .accessibilityValue(value)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChat
