/*
 * Draws a small round cross button that hands each press to the caller's action and speaks the
 * caller's label.
 */
#include "agent/screens/settings/row_remove.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVRowRemove::body(ui::Context&) const {
  // The disc is drawn at 28 points, then framed to 44, and the rectangular content shape makes
  // that whole square take presses, clear corners included.
  return ui::Button(ui::Symbol("xmark")
                        .font(mvSystemFont(11, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::text2)
                        .frame(28, 28)
                        .background(ui::fill(ui::Circle(), MVColor::sunk))
                        .frame(44, 44)
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(sheets::plainPress)
      .accessibilityLabel(label);
}

}  // namespace MarvaneSettings
