/*
 * Draws one frame of the stones' flight: flightStones turns the marks, the motion and t into
 * placed stones, and draw paints them in order with the path's own corner, lip and number sizes.
 */
#include "agent/screens/calendar/path_flight.hpp"

#include <algorithm>
#include <limits>

#include "agent/screens/calendar/internal/stone_drawing.hpp"
#include "agent/screens/calendar/path_layout.hpp"

namespace MarvaneCalendar {

void MVWidePathFlight::draw(ui::GraphicsContext& ctx) const {
  const std::vector<MVFlightStone> stones = flightStones(marks, width, origin, target, motion, t);
  if (stones.empty()) return;
  const int count =
      static_cast<int>(std::min<std::size_t>(marks.size(), std::numeric_limits<int>::max()));
  // Ember::none moves only the layout's top, which isn't read here; stone, radius and lip follow
  // from the count.
  const MVWidePathLayout l(count, MVWidePathLayout::Ember::none, width);
  const double numberSize = l.stone > 40 ? 16 : 13;
  for (const MVFlightStone& s : stones) {
    ctx.save();
    ctx.setOpacity(s.opacity);
    // Numbers stop shrinking at 0.4: at scale 0.2, 16 becomes 6.4, not 3.2.
    internal::drawStone(ctx, s.square, s.style, s.day,
                        {.radius = l.radius * s.scale,
                         .lip = l.lip * s.scale,
                         .numberSize = std::max(0.4, s.scale) * numberSize});
    ctx.restore();
  }
}

ui::View MVWidePathFlight::body(ui::Context&) const {
  return ui::Canvas([flight = *this](ui::GraphicsContext& ctx, ui::Size) { flight.draw(ctx); },
                    {internal::sproutSymbol()})
      .accessibilityHidden();
}

}  // namespace MarvaneCalendar
