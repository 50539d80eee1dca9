/*
 * Shows the whole seconds since a moment as one line of text that a one-second timeline rebuilds.
 * Each tick works the figure out afresh from the wall date, so a late tick leaves no lasting
 * error.
 */
#include "agent/screens/widgets/live_clock.hpp"

#include <cmath>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets {

namespace {
constexpr double kLiveClockShrink = 0.7;
}  // namespace

std::int64_t MVLiveClock::shownSeconds(platform::Date from, platform::Date now) {
  // Clamped before the cast: 90,000 seconds elapsed reads as 86,400, and 4.9 floors to 4.
  const double elapsed = std::min(internal::nonNegative(now.since(from)), kSpan);
  return static_cast<std::int64_t>(std::floor(elapsed));
}

ui::View MVLiveClock::body(ui::Context& ctx) const {
  auto formats = ctx.environment().get<MarvaneDesign::mvFormatters>();
  return ui::TimelineView(
      ui::TimelineSchedule::periodic(0, 1),
      [from = from, locale = locale, formats](const ui::TimelineContext& t) {
        return ui::Text(formats.positionalDuration(shownSeconds(from, t.wallDate), locale))
            .monospacedDigit()
            .lineLimit(1)
            .modifier(ui::minimumScaleFactor(kLiveClockShrink));
      });
}

}  // namespace MarvaneWidgets
