/*
 * Builds a cross-shaped button that runs the caller's action, with the placement of the cross
 * depending on onGutter.
 */
#include "agent/kit/design/controls/close_button.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVCloseButton::body(ui::Context&) const {
  // The gutter padding lies inside the fixed frame, so it moves the cross without widening the
  // 44-point square. The rectangular content shape makes the empty part of the square clickable
  // too.
  ui::View cross =
      ui::Symbol("xmark")
          .font(mvSystemFont(17, ui::FontWeight::bold))
          .foregroundStyle(MVColor::text2)
          .padding(ui::Edges::only(ui::Edge::leading), onGutter ? 16 : 0)
          .frame({.minWidth = 44,
                  .maxWidth = 44,
                  .minHeight = 44,
                  .maxHeight = 44,
                  .alignment = onGutter ? ui::Alignment::leading() : ui::Alignment::center()})
          .contentShape(ui::Rectangle());
  // The cross has no words, so the caller's label is what assistive technologies read.
  return ui::Button(cross, action).buttonStyle(plainPress).accessibilityLabel(label);
}

}  // namespace MarvaneDesign
