/*
 * Builds the cards, rows and night cover of a sleep settings page from the values the caller fills
 * in. None of the views keeps state: each body derives its look from its fields, and taps go
 * straight to the caller's callback. Where a view can be locked, one flag changes its look and
 * disables its button together. The app rows, the add row and the kept app icons share a 40-point
 * icon size, so they line up in one list.
 */
#include "agent/screens/settings/sleep_pieces.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// The dash pattern alternates on points drawn with off points left clear.
ui::StrokeStyle dashed(double width, double on, double off) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.dash = {on, off};
  return s;
}

}  // namespace

// The end chooses the symbol and its colours, while the lock changes the card around them. The
// whole card is one button, spoken as a single phrase such as "Bedtime, 22:30" in place of its
// separate parts.
ui::View MVTimeCard::body(ui::Context&) const {
  const bool bedtime = end == End::bedtime;
  std::vector<ui::View> titleRow{
      ui::Symbol(bedtime ? "moon.fill" : "sun.max.fill")
          .font(ui::Font::system(15, ui::FontWeight::bold))
          .foregroundStyle(bedtime ? MVColor::moon : MVPalette::sun800)
          .frame(32, 32)
          .background(
              ui::fill(ui::RoundedRectangle(10), bedtime ? MVColor::night700 : MVColor::sun)),
      mvTextStyle(ui::Text(title), MVTextStyle::label)
          .foregroundStyle(MVColor::text2)
          .lineLimit(1)};
  if (locked) {
    // The spacer takes up the free width, which pushes the lock to the trailing edge.
    titleRow.push_back(ui::Spacer(0));
    titleRow.push_back(ui::Symbol("lock.fill")
                           .font(ui::Font::system(13, ui::FontWeight::bold))
                           .foregroundStyle(MVColor::text3));
  }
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
  // The border's radius has to equal the card's radius of 22, or the two outlines part at the
  // corners.
  if (locked) card = card.overlay(ui::strokeBorder(ui::RoundedRectangle(22), MVColor::line, 2));
  ui::View v = ui::Button(std::move(card), action)
                   .buttonStyle(sheets::plainPress)
                   .disabled(locked)
                   .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                   .accessibilityLabel(title + ", " + time);
  // A locked card reads as a plain label.
  return locked ? v.accessibilityRemoveTraits(ui::AccessibilityTrait::button)
                : v.accessibilityAddTraits(ui::AccessibilityTrait::button);
}

// The title goes through the lookup from the environment when one is set and is shown as given
// otherwise. The foot is not looked up, so the caller passes it in its final wording.
ui::View MVAppList::body(ui::Context& ctx) const {
  const auto& words = ctx.environment().get<mvWords>();
  std::vector<ui::View> parts{
      MVSectionLabel(words ? words(title) : title).padding(ui::Edges::horizontal(), 8),
      MVCard{.look = MVCard::Look::flat,
             .radius = 24,
             .padding = 0,
             .content =
                 ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0}, {rows})
                     .padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16})}};
  // Without a foot no view is added, so the stack leaves no spacing for it. The fixed vertical
  // size lets a long foot wrap onto more lines instead of being cut off.
  if (foot)
    parts.push_back(mvTextStyle(ui::Text(*foot), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .padding(ui::Edges::horizontal(), 8));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts));
}

// The name takes all the spare width, which keeps the trailing view at the far edge however short
// the name is. The icon is hidden from screen readers, leaving the name to identify the row. The
// padding comes after the minimum height, so a row is at least 44 + 2 * 10 = 64 points high.
ui::View MVAppRow::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {icon.frame(40, 40).accessibilityHidden(),
                     mvTextStyle(name, MVTextStyle::label)
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     trailing})
      .frame({.minHeight = 44})
      .padding(ui::Edges::vertical(), 10);
}

// The disc is painted at 28 points before the frame grows to 44, so it stays small inside a larger
// touch area. The content shape makes the clear margin around it take taps too. The symbol says
// nothing about what is removed, so the caller's label has to.
ui::View MVRowRemove::body(ui::Context&) const {
  return ui::Button(ui::Symbol("xmark")
                        .font(ui::Font::system(11, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::text2)
                        .frame(28, 28)
                        .background(ui::fill(ui::Circle(), MVColor::sunk))
                        .frame(44, 44)
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(sheets::plainPress)
      .accessibilityLabel(label);
}

// Locked, the tile is a filled square with a lock; otherwise it is a dashed outline with a plus.
// The foreground colour is set on the whole row, so symbol and title change together.
ui::View MVAddAppRow::body(ui::Context&) const {
  const ui::Shape tile = ui::RoundedRectangle(12);
  // A stroke is centred on its path, so a 2-point line needs an inset of 1 to stay inside the
  // tile.
  ui::View face = locked ? ui::fill(tile, MVColor::sunk)
                         : ui::stroke(tile.inset(1), MVColor::line, dashed(2, 6, 4));
  return ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                               {ui::Symbol(locked ? "lock.fill" : "plus")
                                    .font(ui::Font::system(locked ? 15 : 17, ui::FontWeight::heavy))
                                    .frame(40, 40)
                                    .background(face)
                                    .accessibilityHidden(),
                                mvTextStyle(ui::Text(title), MVTextStyle::label), ui::Spacer(0)})
                        .foregroundStyle(locked ? MVColor::text3 : MVColor::ink)
                        .frame({.minHeight = 44})
                        .padding(ui::Edges::vertical(), 10)
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(sheets::plainPress)
      .disabled(locked);
}

// Hidden from screen readers because it carries no label; the name beside it in the row has to say
// which app it is.
ui::View MVKeptAppIcon::body(ui::Context&) const {
  const bool phone = app == App::phone;
  return ui::Symbol(phone ? "phone.fill" : "message.fill")
      .font(ui::Font::system(18, ui::FontWeight::bold))
      .foregroundStyle(MVColor::onBrand)
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(9), phone ? MVColor::leaf : MVColor::sky))
      .accessibilityHidden();
}

// Spacers of at least 32 points above the art and below the text share the spare height, which
// centres the message and keeps the buttons at the bottom.
ui::View MVNightShield::body(ui::Context&) const {
  std::vector<ui::View> parts{
      ui::Spacer(32),
      art,
      mvTextStyle(ui::Text(title), MVTextStyle::headline)
          .foregroundStyle(ui::Color::white())
          .multilineTextAlignment(ui::TextAlignment::center),
      mvTextStyle(ui::Text(line), MVTextStyle::bodyLarge)
          .foregroundStyle(MVColor::night300)
          .multilineTextAlignment(ui::TextAlignment::center),
      ui::Spacer(32),
      ui::Button(ui::Text(primary), onClose)
          .buttonStyle(mv(MVButtonVariant::nightPrimary, MVButtonStyle::Size::large, true))};
  // Both buttons run the same callback, so the caller cannot tell from it which one was pressed.
  if (secondary)
    parts.push_back(
        ui::Button(ui::Text(*secondary), onClose)
            .buttonStyle(mv(MVButtonVariant::nightGhost, MVButtonStyle::Size::medium, true)));
  // The order matters: the padding insets the content, the frame then grows to the space offered,
  // and the background comes last to colour all of it, not just the area behind the content.
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 12},
                    std::move(parts))
      .padding(24)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MVColor::night950));
}

}  // namespace MarvaneDesign
