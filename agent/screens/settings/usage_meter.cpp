/*
 * Stacks a heading and a big figure, then adds a bar and a closing line when the caller gives
 * them. The bar's length goes through usageBarValue, while its colour is chosen from the raw
 * fraction. The finished stack reads as one element to assistive technology.
 */
#include "agent/screens/settings/usage_meter.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/settings/usage_fraction.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVUsageMeter::body(ui::Context&) const {
  std::vector<ui::View> parts{
      mvTextStyle(ui::Text(overline), MVTextStyle::overline).foregroundStyle(MVColor::text3),
      ui::Text(value)
          .font(mvFont(MVFace::fredokaSemiBold, 40, ui::TextStyle::largeTitle))
          .monospacedDigit()
          .foregroundStyle(MVColor::text)};
  if (fraction) {
    // Tested before clamping: 1.2 draws a full bar in sun, 0.99 stays leaf. NaN counts as not
    // spent and draws at 0.
    const bool spent = !std::isnan(*fraction) && *fraction >= 1;
    parts.push_back(
        MVProgressBar(usageBarValue(*fraction), spent ? MVColor::sun : MVColor::leaf, 12));
  }
  if (line)
    parts.push_back(
        mvTextStyle(ui::Text(*line), MVTextStyle::body).foregroundStyle(MVColor::text2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
