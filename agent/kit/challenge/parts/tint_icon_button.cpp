/*
 * Builds the button's view from its fields, taking the container's state from the environment.
 */
#include "agent/kit/challenge/parts/tint_icon_button.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"

namespace MarvaneDesign {

ui::View MVTintIconButton::body(ui::Context& ctx) const {
  // The environment carries a disabled container, which `enabled` alone would miss. Only the
  // symbol's colour needs the combined value: `disabled` below adds the button's own flag to what
  // the container has already set.
  const bool usable = enabled && ctx.environment().isEnabled;
  return ui::Button(ui::Symbol(systemName)
                        .font(mvSystemFont(17, ui::FontWeight::bold))
                        .foregroundStyle(usable ? ink : MVColor::textFaint)
                        .frame(mvMinTouch, mvMinTouch)
                        .background(ui::fill(ui::Circle(), tint)),
                    action)
      .buttonStyle(MVIconButtonStyle{})
      .disabled(!enabled)
      .accessibilityLabel(label);
}

}  // namespace MarvaneDesign
