/*
 * Draws the key at 0.8 of its square's side, a font of 20.8 at size 26, and hides it from
 * accessibility as decoration.
 */
#include "agent/screens/settings/key_live_glyph.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVKeyLiveGlyph::body(ui::Context&) const {
  return ui::Symbol("key.fill")
      .font(mvSystemFont(0.8 * size, ui::FontWeight::bold))
      .foregroundStyle(MVColor::brand)
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneSettings
