/*
 * Builds one of two discs of the same side, a lock symbol on a filled circle or two stacked bands
 * clipped round with a ring on top; `on` changes the colours of the lock alone.
 */
#include "agent/screens/widgets/look_swatch.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {
constexpr double kSwatchSky = 11.44;
// The ring's path is inset by half of this, 0.75, because a stroke straddles its path and would
// otherwise spill past the disc.
constexpr double kSwatchRing = 1.5;
constexpr double kSwatchLock = 11;

ui::StrokeStyle swatchLine() {
  ui::StrokeStyle style;
  style.lineWidth = kSwatchRing;
  return style;
}
}  // namespace

ui::View MVLookSwatch::body(ui::Context&) const {
  if (look == MarvaneCore::WidgetLook::discreet)
    return ui::Symbol("lock.fill")
        .font(mvSystemFont(kSwatchLock, ui::FontWeight::bold))
        .foregroundStyle(on ? MVColor::onBrand : MVColor::text2)
        .frame(kSide, kSide)
        .background(ui::fill(ui::Circle(), on ? MVWidgetColor::lockOn : MVWidgetColor::lockOff)
                        .accessibilityIdentifier("swatch.disc"));
  // The ground takes what the sky leaves, 22 - 11.44 = 10.56 points, so the two bands fill the
  // side.
  return ui::VStack({.spacing = 0},
                    {ui::View(MVWidgetColor::swatchSky).frame(kSide, kSwatchSky),
                     ui::View(MVWidgetColor::swatchGround).frame(kSide, kSide - kSwatchSky)})
      .clipShape(ui::Circle())
      .overlay(
          ui::stroke(ui::Circle().inset(kSwatchRing / 2), MVWidgetColor::swatchRing, swatchLine()))
      .frame(kSide, kSide);
}

}  // namespace MarvaneWidgets
