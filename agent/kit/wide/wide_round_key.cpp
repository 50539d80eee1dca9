/*
 * Draws the symbol into a fixed 28-point circular face, then makes that face the label of a
 * button.
 */
#include "agent/kit/wide/wide_round_key.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

ui::View MVWideRoundKey::body(ui::Context&) const {
  ui::View face = ui::Symbol(glyph)
                      .font(mvSystemFont(11, ui::FontWeight::heavy))
                      .foregroundStyle(MVColor::text2)
                      .frame(28, 28)
                      .background(ui::fill(ui::Circle(), MVColor::surface))
                      .overlay(ui::strokeBorder(ui::Circle(), MVColor::hairline, 1))
                      .contentShape(ui::Circle());
  // The style returns its label untouched, so the button adds no look of its own; one string
  // serves as both tooltip and spoken name.
  return ui::Button(face, action)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .contentShape(ui::Circle())
      .modifier(ui::help(label))
      .accessibilityLabel(label)
      .fixedSize();
}

}  // namespace MarvaneDesign
