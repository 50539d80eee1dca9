/*
 * Draws one row of a single-choice list and reports a press through action. The row does not
 * select itself or clear its neighbours: the caller must update the choice and rebuild the rows
 * with the new selected values.
 */
#include "agent/screens/settings/option_row.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/settings/internal/selection_feedback.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// Hidden from accessibility because it is a drawing of the state and its symbol name says nothing
// useful.
ui::View choiceMark(bool selected) {
  return ui::Symbol(selected ? "largecircle.fill.circle" : "circle")
      .font(mvSystemFont(22, ui::FontWeight::semibold))
      .foregroundStyle(selected ? MVColor::brand : MVColor::line)
      .accessibilityHidden();
}

}  // namespace

ui::View MVOptionRow::body(ui::Context&) const {
  // The fixed 30-point symbol column lines up the titles of rows whose symbols differ in width.
  // The content shape makes the gaps and padding part of the press area.
  ui::View label =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
          {ui::Symbol(glyph)
               .font(mvSystemFont(20))
               .foregroundStyle(selected ? MVColor::ink : MVColor::text)
               .frame(30, std::nullopt)
               .accessibilityHidden(),
           ui::VStack(
               {.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
               {mvTextStyle(ui::Text(title), MVTextStyle::subtitle).foregroundStyle(MVColor::text),
                mvTextStyle(ui::Text(line), MVTextStyle::body).foregroundStyle(MVColor::text2)})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           choiceMark(selected)})
          .padding(ui::Edges::vertical(), 10)
          .frame({.minHeight = 64})
          .contentShape(ui::Rectangle());
  return internal::selectedOnce(
      ui::Button(std::move(label), action).buttonStyle(sheets::plainPress), selected);
}

}  // namespace MarvaneSettings
