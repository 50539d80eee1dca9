/*
 * Builds a full-width button from a 40-point symbol tile and a title, with `locked` choosing the
 * symbol, the colours, the tile's face and whether it can be pressed.
 */
#include "agent/screens/settings/add_app_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

ui::StrokeStyle dashed(double width, double on, double off) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.dash = {on, off};
  return s;
}

}  // namespace

ui::View MVAddAppRow::body(ui::Context&) const {
  const ui::Shape tile = ui::RoundedRectangle(12);
  // A stroke is centred on its outline, so insetting the tile by 1, half the line's width of 2,
  // keeps the dashes inside the 40 points.
  ui::View face = locked ? ui::fill(tile, MVColor::sunk)
                         : ui::stroke(tile.inset(1), MVColor::line, dashed(2, 6, 4));
  // The action is passed on whether locked or not; `disabled` at the end is what keeps a locked
  // row from running it.
  return ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                               {ui::Symbol(locked ? "lock.fill" : "plus")
                                    .font(mvSystemFont(locked ? 15 : 17, ui::FontWeight::heavy))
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

}  // namespace MarvaneSettings
