/*
 * Builds a plain text field bound to the caller's string, then wraps it in padding, a minimum
 * height, a rounded fill and a border.
 */
#include "agent/screens/settings/typing_field.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVTypingField::body(ui::Context&) const {
  // One shape serves both the fill and the border, so their corners stay matched.
  const ui::Shape box = ui::RoundedRectangle(14);
  return ui::TextField(placeholder, text)
      .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
      .font(mvFont(MVFace::nunitoBold, 18, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .padding(ui::Edges::horizontal(), 14)
      .frame({.maxWidth = ui::infinity, .minHeight = 54})
      .background(ui::fill(box, MVColor::surface))
      .overlay(ui::strokeBorder(box, MVColor::line, 1.5));
}

}  // namespace MarvaneSettings
