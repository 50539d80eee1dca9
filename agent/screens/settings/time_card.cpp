/*
 * Builds the tappable card that shows a bedtime or a wake time. The end picks the symbol and its
 * colours, and the locked flag changes the look, the border, the tap and the accessibility traits
 * together. The content is laid out first, then wrapped in a card, then in a button, so border and
 * content all belong to the tap area. The card keeps no state: a tap just runs the action it was
 * given.
 */
#include "agent/screens/settings/time_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVTimeCard::body(ui::Context&) const {
  const bool bedtime = end == End::bedtime;
  std::vector<ui::View> titleRow{
      ui::Symbol(bedtime ? "moon.fill" : "sun.max.fill")
          .font(mvSystemFont(15, ui::FontWeight::bold))
          .foregroundStyle(bedtime ? MVColor::moon : MVPalette::sun800)
          .frame(32, 32)
          .background(
              ui::fill(ui::RoundedRectangle(10), bedtime ? MVColor::night700 : MVColor::sun)),
      mvTextStyle(ui::Text(title), MVTextStyle::label)
          .foregroundStyle(MVColor::text2)
          .lineLimit(1)};
  // The spacer has to come before the lock: it takes up the free width and pushes the lock to the
  // trailing edge.
  if (locked) {
    titleRow.push_back(ui::Spacer(0));
    titleRow.push_back(ui::Symbol("lock.fill")
                           .font(mvSystemFont(13, ui::FontWeight::bold))
                           .foregroundStyle(MVColor::text3));
  }
  // The time stays on one line and may shrink to 0.6 of its size, from 28 to 16.8, before it is
  // cut off.
  ui::View card =
      MVCard{.look = locked ? MVCard::Look::flat : MVCard::Look::standard,
             .radius = 22,
             .padding = 14,
             .content = ui::VStack(
                 {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                 {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                             std::move(titleRow)),
                  ui::Text(time)
                      .font(mvFont(MVFace::fredokaSemiBold, 28, ui::TextStyle::largeTitle))
                      .monospacedDigit()
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.6))})};
  // The border's radius must match the card's 22, or the two outlines part at the corners.
  if (locked) card = card.overlay(ui::strokeBorder(ui::RoundedRectangle(22), MVColor::line, 2));
  // The children are hidden from accessibility and replaced by one label, such as "Bedtime,
  // 22:30".
  ui::View v = ui::Button(std::move(card), action)
                   .buttonStyle(sheets::plainPress)
                   .disabled(locked)
                   .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                   .accessibilityLabel(title + ", " + time);
  // A locked card reads as a plain label.
  return locked ? v.accessibilityRemoveTraits(ui::AccessibilityTrait::button)
                : v.accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneSettings
