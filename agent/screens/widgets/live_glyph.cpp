/*
 * Picks a session's mark by its surface, a font symbol for sleep and a drawn glyph otherwise, and
 * fits both into one square frame hidden from assistive technology.
 */
#include "agent/screens/widgets/live_glyph.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/live_art.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

ui::View MVLiveGlyph::body(ui::Context&) const {
  const double side = internal::nonNegative(size);
  // Any surface but sleep gets the hand and heart; the ui::View wrapper lets both branches share a
  // type.
  ui::View mark =
      surface == MarvaneCore::LiveSurface::sleep
          ? ui::Symbol("moon.fill").font(mvSystemFont(side)).foregroundStyle(MVLiveArt::sleep)
          : ui::View(
                MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::handHeart, .color = MVLiveArt::sos});
  return mark.frame(side, side).accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
