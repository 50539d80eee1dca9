/*
 * Draws a bold 16-point ellipsis inside a 28 by 44 frame; the rectangular content shape follows
 * the frame, so taps count across the whole frame and not only on the dots.
 */
#include "agent/screens/profile/row_more_glyph.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kMoreSymbol = 16;
constexpr double kMoreWidth = 28;
constexpr double kMoreHeight = 44;
}  // namespace

ui::View MVRowMoreGlyph::body(ui::Context&) const {
  return ui::Symbol("ellipsis")
      .font(mvSystemFont(kMoreSymbol, ui::FontWeight::bold))
      .foregroundStyle(MVColor::text3)
      .frame(kMoreWidth, kMoreHeight)
      .contentShape(ui::Rectangle());
}

}  // namespace MarvaneProfile
