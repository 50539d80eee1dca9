/*
 * Maps a window's start and end onto a bar's width and draws the result as a capsule over a track.
 * place() does the arithmetic apart from drawing, and body calls it once the layout width is
 * known.
 */
#include "agent/screens/settings/window_bar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

MVWindowBar::Placement MVWindowBar::place(double width) const {
  const double w = std::isfinite(width) ? std::max(width, 0.0) : 0;
  // Widened to 64 bits because the difference of two ints can overflow an int.
  const std::int64_t span = std::max<std::int64_t>(std::int64_t{to} - from, 0);
  // A span of 0 would divide by zero. For 360 to 480 in 300 to 600 on a 300-point bar, x is 60 and
  // the width 120.
  const double divisor = span >= 2 ? static_cast<double>(span) : 1;
  auto at = [&](int value) {
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{value} - from, 0, span);
    return w * static_cast<double>(offset) / divisor;
  };
  const double startX = at(start);
  const double endX = at(end);
  return {startX, std::max(8.0, endX - startX)};
}

ui::View MVWindowBar::body(ui::Context&) const {
  return ui::GeometryReader([bar = *this](const ui::GeometryProxy& proxy) {
           const Placement p = bar.place(proxy.size.width);
           return ui::ZStack(
               ui::Alignment::leading(),
               {ui::fill(ui::Capsule(), MVColor::sunk),
                ui::fill(ui::Capsule(), MVColor::sun).frame(p.width, 10).offset(p.x, 0)});
         })
      .frame(std::nullopt, 10)
      .accessibilityHidden();
}

}  // namespace MarvaneSettings
