/*
 * Writes the time left of a session as text, or shows a tick symbol once it is over. On each
 * one-second tick body calls shown with the wall date, and shown asks secondsLeft for whole
 * seconds and splits them into fields. Nothing is counted down or kept between ticks.
 */
#include "agent/screens/widgets/live_countdown.hpp"

#include <cmath>
#include <cstdint>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets {

namespace {

// Seconds left, whole, rounded up so that the last second still reads 0:01; at most a
// thousand days, which no session lasts.
std::int64_t secondsLeft(const MarvaneCore::LiveSurfaceState& state, platform::Date now) {
  constexpr double kLongestLeft = 1000.0 * 86'400;
  // Clamped while still a double, so the cast below gets a value in range; 0.2 seconds left
  // becomes 1, and a passed end 0.
  const double left = std::min(internal::nonNegative(state.until.since(now)), kLongestLeft);
  return static_cast<std::int64_t>(std::ceil(left));
}

}  // namespace

std::string MVLiveCountdown::shown(const MarvaneCore::LiveSurfaceState& state, platform::Date now,
                                   const platform::text::Formatters& formats,
                                   const std::string& locale) {
  const std::int64_t left = secondsLeft(state, now);
  const auto part = [&](std::int64_t value, int digits) {
    return formats.number(static_cast<double>(value), locale,
                          {.grouping = false, .minimumIntegerDigits = digits});
  };
  // The form follows the session and not the time left, so the hours stay in place as they reach
  // 0: 305 seconds read 5:05 in a short session and 0:05:05 in a long one.
  if (!state.isLong()) return part(left / 60, 1) + ":" + part(left % 60, 2);
  return part(left / 3600, 1) + ":" + part(left / 60 % 60, 2) + ":" + part(left % 60, 2);
}

ui::View MVLiveCountdown::body(ui::Context& ctx) const {
  if (over) return ui::Symbol("checkmark").fontWeight(ui::FontWeight::bold);
  auto formats = ctx.environment().get<MarvaneDesign::mvFormatters>();
  return ui::TimelineView(ui::TimelineSchedule::periodic(0, 1),
                          [state = state, locale = locale, formats](const ui::TimelineContext& t) {
                            return ui::Text(shown(state, t.wallDate, formats, locale))
                                .monospacedDigit()
                                .multilineTextAlignment(ui::TextAlignment::trailing);
                          });
}

}  // namespace MarvaneWidgets
