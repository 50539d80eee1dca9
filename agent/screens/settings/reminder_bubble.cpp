/*
 * Draws a message bubble with a source, a title and a line, and below it a small footnote with a
 * lock when one is given. It is a picture built from strings: nothing here sends or schedules a
 * reminder.
 */
#include "agent/screens/settings/reminder_bubble.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVReminderBubble::body(ui::Context&) const {
  // The three texts are combined into one accessibility element, so the bubble is read as one
  // message. The line keeps its full height and wraps instead of being cut. Padding comes before
  // the background, so the bubble's colour reaches past the text.
  std::vector<ui::View> parts{
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {ui::Text(source)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text2),
                  ui::Text(title)
                      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .padding(ui::Edges::horizontal(), 14)
          .padding(ui::Edges::vertical(), 12)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .background(ui::fill(ui::RoundedRectangle(18), MVColor::wash))
          .accessibilityElement(ui::AccessibilityChildBehavior::combine)};
  // The footnote is a separate part of the stack, outside the bubble's fill and its combined
  // element. Its lock is hidden from accessibility, leaving the text to be read.
  if (footnote)
    parts.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                   {ui::Symbol("lock.fill")
                        .font(mvSystemFont(11, ui::FontWeight::bold))
                        .accessibilityHidden(),
                    mvTextStyle(ui::Text(*footnote), MVTextStyle::caption)
                        .fixedSize({.horizontal = false, .vertical = true})})
            .foregroundStyle(MVColor::text2)
            .padding(ui::Edges::horizontal(), 2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts));
}

}  // namespace MarvaneSettings
