/*
 * Shows a reason as a static bordered row: a glyph on a small tinted tile, then the title. It
 * holds no action and no selected state.
 */
#include "agent/screens/challenge_page/wide_reason_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideReasonRow::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(14);
  // The glyph is framed to 36 by 36 before its tile is drawn, so tiles match in size whatever the
  // symbol's own width. Padding and minimum height come before the fill and the border, so both
  // enclose the whole row.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 14},
             {ui::Symbol(systemImage)
                  .font(mvSystemFont(17, ui::FontWeight::semibold))
                  .foregroundStyle(MVColor::ink)
                  .frame(36, 36)
                  .background(ui::fill(ui::RoundedRectangle(10), MVColor::brandTint)),
              mvLineBoxFaced(ui::Text(title), {.size = 18, .relativeTo = ui::TextStyle::headline})
                  .foregroundStyle(MVColor::text),
              ui::Spacer(0)})
      .padding(ui::Edges::horizontal(), 16)
      .frame({.minHeight = 60})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, MVColor::lineSoft, 1))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
