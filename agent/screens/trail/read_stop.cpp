/*
 * Chooses the glyph, its colour, the face and the lip from read.done alone and puts them on a
 * button in the raised-lip style.
 */
#include "agent/screens/trail/read_stop.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/trail_colors.hpp"
#include "agent/screens/trail/lip_press_shape.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVReadStop::body(ui::Context&) const {
  // The fixed frame gives both glyphs the same 44 by 40 space, so finishing a reading does not
  // resize the button's content.
  const ui::View book = ui::Symbol(read.done ? "book.fill" : "book")
                            .font(mvSystemFont(19, ui::FontWeight::semibold))
                            .foregroundStyle(read.done ? ui::Color::white() : MVColor::skyInk)
                            .frame(44, 40);
  // The button shows only a glyph, so the label is what gives it words when spoken.
  return ui::Button(book, action)
      .buttonStyle(LipPressShape{.shape = ui::Capsule(),
                                 .face = read.done ? MVPalette::sky500 : MVColor::skyTint,
                                 .lip = read.done ? MVPalette::sky700 : MVTrailColor::readLip,
                                 .depth = 4})
      .accessibilityLabel(read.description);
}

}  // namespace MarvaneTrail
