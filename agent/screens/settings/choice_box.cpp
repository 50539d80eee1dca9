/*
 * Draws a titled option with a second line and a radio symbol, all inside one button. The selected
 * flag drives symbol, fill and border together, and a tap only runs the action, so the look
 * changes when the caller passes a new flag.
 */
#include "agent/screens/settings/choice_box.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/internal/selection_feedback.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVChoiceBox::body(ui::Context&) const {
  const ui::Shape box = ui::RoundedRectangle(16);
  // The texts wrap to their full height and take the spare width, which keeps the symbol at the
  // trailing edge. The border is 2 wide in both states, so selection changes colours but not
  // measurements.
  ui::View label =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
          {ui::VStack(
               {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
               {mvTextStyle(ui::Text(title), MVTextStyle::label).foregroundStyle(MVColor::text),
                mvTextStyle(ui::Text(line), MVTextStyle::caption).foregroundStyle(MVColor::text2)})
               .fixedSize({.horizontal = false, .vertical = true})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           ui::Symbol(selected ? "largecircle.fill.circle" : "circle")
               .font(mvSystemFont(22, ui::FontWeight::semibold))
               .foregroundStyle(selected ? MVColor::brand : MVColor::line)
               .accessibilityHidden()})
          .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
          .background(ui::fill(box, selected ? MVColor::wash : MVColor::surface))
          .overlay(ui::strokeBorder(box, selected ? MVColor::brand : MVColor::line, 2))
          .contentShape(box);
  ui::View v = ui::Button(std::move(label), action).buttonStyle(sheets::plainPress);
  // The radio symbol is hidden from accessibility, so the flag is passed on here as well as to the
  // drawing.
  return internal::selectedOnce(std::move(v), selected);
}

}  // namespace MarvaneSettings
